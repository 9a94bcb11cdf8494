#pragma once

#include <sys/types.h>

#include <deque>
#include <string>
#include <vector>

#include "host/Browser.h"
#include "host/Clipboard.h"
#include "host/MessageBoxHelper.h"
#include "host/Notifications.h"

namespace zorvy {

/// What the game asks of the desktop around it: browser, message boxes and notifications.
class DesktopShell final : public Browser, public MessageBoxHelper {
public:
    /// When it is not `interactive`, everything is only logged, and a message box's button presses itself.
    explicit DesktopShell(bool interactive) : interactive_(interactive) {}

    void show(MessageBoxRequest request) override { boxes_.push_back(std::move(request)); }
    void notify(const Notification& notification);

    /// Shows the oldest waiting message box, and returns when its button has been pressed.
    void poll();
    void dropMessageBoxes() { boxes_.clear(); }

private:
    bool launch(const std::string& url) override;
    /// Starts a program directly: no shell ever sees the arguments.
    bool spawn(std::vector<std::string> arguments);

    bool interactive_;
    std::deque<MessageBoxRequest> boxes_;
    std::vector<pid_t> children_;
};

/// The clipboard that other programs share, once the window is open.
class SdlClipboard final : public Clipboard {
public:
    std::string text() const override;
    void setText(const std::string& text) override;
};

}  // namespace zorvy
