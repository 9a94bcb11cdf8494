#pragma once

// Reminders that a desktop shows while the game is out of sight. Phones take theirs through the HostBridge.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Run.h"

namespace zorvy {

struct Notification {
    std::string key;  // A later notification with the same key replaces this one.
    std::string title;
    std::string body;
    std::int64_t delaySeconds = 0;
};

/// The host shows what takeDue() hands it.
class Notifications : public Service<Notifications> {
public:
    void schedule(Notification notification);
    void remove(std::string_view key);
    void removeAll() { pending_.clear(); }

    const std::vector<Notification>& pending() const { return pending_; }

    /// Counts the delays down, and takes the notifications that are due off the list.
    std::vector<Notification> takeDue(std::int64_t secondsPassed);

private:
    std::vector<Notification> pending_;
};

}  // namespace zorvy
