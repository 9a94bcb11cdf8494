#pragma once

// The device's own message box, for when the game's screens cannot be relied on.

#include <functional>
#include <string>

#include "base/Run.h"

namespace zorvy {

struct MessageBoxRequest {
    std::string title;
    std::string message;
    std::string button;
    std::function<void()> onPressed;  // Called from the frame loop, never from inside show().
};

class MessageBoxHelper : public Service<MessageBoxHelper> {
public:
    virtual ~MessageBoxHelper() = default;

    virtual void show(MessageBoxRequest request) = 0;
};

}  // namespace zorvy
