#pragma once

#include <string>

#include "base/Run.h"

namespace zorvy {

/// What the chat's models ask of its window. The chat screens fill it.
class ChatPanel : public Service<ChatPanel> {
public:
    virtual ~ChatPanel() = default;

    /// Slides in on the current tab, or with `force` is there at once. A name goes into the receiver's field.
    virtual void show(const std::string& /*name*/, bool /*force*/) {}
    virtual void hide() {}
    /// Shows the current tab's list again, if the window is in view.
    virtual void refresh() {}
    virtual void sendPrivateContent() {}
    virtual void onSendDone(int /*label*/) {}
    virtual bool isOverCampWar() const { return false; }
};

}  // namespace zorvy
