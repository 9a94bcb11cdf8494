/*
 * Passes local notifications to the platform the game runs on: by a call to a named class on iOS
 * and Android, and to the Notifications object on the desktop. The functions hold no state, so
 * whoever schedules a reminder must keep its title and key to remove it later. On Android the
 * arguments also depend on the push service.
 */
#include "model/player/APNSManager.h"

#include <fmt/format.h>

#include "core/AppHelper.h"
#include "core/HostCall.h"
#include "core/Time.h"
#include "host/HostInfo.h"
#include "host/Notifications.h"

namespace zorvy::APNSManager {
namespace {

constexpr const char* kIosClass = "APNSHelper";
constexpr const char* kAndroidClass = "XGPushHelper";

/// The older push service takes a date, an hour and a minute. The newer one has the number and the delay in their
/// places.
std::vector<BridgeValue> androidArguments(const LocalNotification& notification) {
    if (!AppHelper::get().hasXGVersion()) {
        // Android gets its arguments by position, so "nil" has to fill the place that holds the
        // date for the older service.
        return {notification.body, notification.title, "nil", std::to_string(notification.number),
                std::to_string(notification.delay)};
    }
    // The older service needs a moment instead of a delay, and it gets no seconds, so a reminder
    // due at 9:05:40 is handed over as 9:05.
    const Date due = Time::GetDateFormat(Time::getTime() + notification.delay);
    return {notification.body, notification.title, fmt::format("{}{:02}{}", due.year, due.month, due.day),
            std::to_string(due.hour), std::to_string(due.min)};
}

}  // namespace

void createLocalNotification(const LocalNotification& notification) {
    switch (HostInfo::get().platform()) {
        case PlatformKind::Ios:
            // The content joins title and body without a separator. The title is also sent alone
            // as the name, which removeLocalNotication() passes again together with the key.
            callIos(kIosClass, "createLocalNotification",
                    {{"second", notification.delay},
                     {"content", notification.title + notification.body},
                     {"name", notification.title},
                     {"key", notification.key}});
            break;
        case PlatformKind::Android:
            callAndroid(androidClass(kAndroidClass), "createLocalNotification", androidArguments(notification));
            break;
        case PlatformKind::Desktop:
            Notifications::get().schedule(
                {notification.key, notification.title, notification.body, notification.delay});
            break;
    }
}

void removeLocalNotication(const std::string& title, const std::string& key) {
    // The title matters to iOS alone, as the desktop finds the reminder by its key. On Android
    // this function does nothing.
    if (HostInfo::get().isIos()) callIos(kIosClass, "removeLocalNotication", {{"name", title}, {"key", key}});
    if (HostInfo::get().isDesktop()) Notifications::get().remove(key);
}

void removeAllLocalNotifications() {
    switch (HostInfo::get().platform()) {
        case PlatformKind::Ios: callIos(kIosClass, "removeAllLocalNotification"); break;
        case PlatformKind::Android: callAndroid(androidClass(kAndroidClass), "removeAllLocalNotification"); break;
        case PlatformKind::Desktop: Notifications::get().removeAll(); break;
    }
}

}  // namespace zorvy::APNSManager
