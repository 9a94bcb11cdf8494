/*
 * Keeps at most one pending notification per key and hands over those whose delay has run out.
 */
#include "host/Notifications.h"

#include <utility>

namespace zorvy {

void Notifications::schedule(Notification notification) {
    remove(notification.key);
    pending_.push_back(std::move(notification));
}

void Notifications::remove(std::string_view key) {
    // The key is copied because the view may point into an entry that the erasing moves or
    // destroys.
    std::erase_if(pending_, [key = std::string(key)](const Notification& entry) { return entry.key == key; });
}

std::vector<Notification> Notifications::takeDue(std::int64_t secondsPassed) {
    std::vector<Notification> due;
    for (Notification& entry : std::exchange(pending_, {})) {
        entry.delaySeconds -= secondsPassed;
        (entry.delaySeconds <= 0 ? due : pending_).push_back(std::move(entry));
    }
    return due;
}

}  // namespace zorvy
