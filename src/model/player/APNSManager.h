#pragma once

// Hands local notifications to the device.

#include <cstdint>
#include <string>

namespace zorvy {

struct LocalNotification {
    std::string key;  ///< How iOS and desktops name it.
    int number = 0;   ///< How Android names it.
    std::string title;
    std::string body;
    std::int64_t delay = 0;  ///< Seconds from now.
};

namespace APNSManager {

void createLocalNotification(const LocalNotification& notification);
void removeLocalNotication(const std::string& title, const std::string& key);
void removeAllLocalNotifications();

}  // namespace APNSManager
}  // namespace zorvy
