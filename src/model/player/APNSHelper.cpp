/*
 * Plans local reminders from a table of fixed events and from three resources that fill up or
 * finish. createLocalNotifications() is the entry: depending on the push service it schedules the
 * table's rows or clears expired markers, and then it handles the resources in both cases. Times
 * are turned into delays in seconds from now, and isWelcome() drops those that are past or fall
 * into the night. What remains goes to APNSManager, which hands it to the platform.
 */
#include "model/player/APNSHelper.h"

#include <fmt/format.h>

#include "core/AppHelper.h"
#include "core/ServerConfig.h"
#include "core/Time.h"
#include "core/UserDefaultHelper.h"
#include "core/Utils.h"
#include "model/player/APNSManager.h"
#include "model/player/AreaLinks.h"
#include "model/player/OilRecoverManager.h"
#include "model/player/PlayerData.h"
#include "model/player/Timekeeping.h"
#include "tables/ReminderTables.h"

namespace zorvy {
namespace {

using KEY = UserDefaultHelper::KEY;

// Today is the first of these days, so the last lies six days ahead.
constexpr int kDaysAhead = 7;
// Minutes of the day, both included.
constexpr int kQuietFrom = 1 * 60 + 30;
constexpr int kQuietUntil = 8 * 60 + 30;

// The key names the reminder on iOS and the desktop, the number on Android with the newer push
// service.
struct ResourceReminder {
    int row;
    const char* key;
    int number;
    /// The setting with the time of the pending reminder, for the older push service.
    const char* marker;
};

constexpr ResourceReminder kOil{6, "ios_oil", 2001, KEY::OIL_PUSH};
constexpr ResourceReminder kSupplies{7, "ios_supply", 1001, KEY::SUPPLY_PUSH};
constexpr ResourceReminder kMine{14, "ios_occupation", 3001, KEY::OCCUPATION_PUSH};

Date dateIn(std::int64_t delay) {
    return Time::GetDateFormat(Time::getTime() + delay);
}

// Tests the moment of delivery, not the present: at 0:45 a delay of 3600 leads to 1:45, minute
// 105, which is in the quiet time. Seconds are cut off, so 8:30:59 is still quiet.
bool isWelcome(std::int64_t delay) {
    if (delay <= 0) return false;
    const int minute = dateIn(delay).secondOfDay() / kSecondsPerMinute;
    return minute < kQuietFrom || minute > kQuietUntil;
}

/// The delay to the row's time of day, for each of the coming days. Seconds play no part.
std::vector<std::int64_t> dailyDelays(const MessageTemplate& row) {
    const std::vector<int> clock = splitNumbers(row.time, ':');
    if (clock.size() < 2) return {};
    const Date now = Time::getDate();
    // The first delay may be negative. At 10:20 a row for 9:05 gives -4500 today and 81900
    // tomorrow. It stays in the list so that the callers can sort it out.
    const std::int64_t first = (clock[0] - now.hour) * kSecondsPerHour + (clock[1] - now.min) * kSecondsPerMinute;
    std::vector<std::int64_t> delays;
    for (int day = 0; day < kDaysAhead; ++day) delays.push_back(first + day * kSecondsPerDay);
    return delays;
}

std::vector<std::int64_t> listedDelays(const MessageTemplate& row) {
    std::vector<std::int64_t> delays;
    if (row.type == ReminderType::Weekly) {
        for (const std::int64_t delay : dailyDelays(row)) {
            if (indexOf(row.para3, std::to_string(dateIn(delay).weekday()))) delays.push_back(delay);
        }
    } else if (row.type == ReminderType::OnDates) {
        for (const std::string& date : row.para3) {
            // A date without a colon has no time of its own and takes that of the row.
            const auto time = Time::parseDate(date.find(':') == std::string::npos ? date + "-" + row.time : date);
            if (time) delays.push_back(*time - Time::getTime());
        }
    }
    std::erase_if(delays, std::not_fn(isWelcome));
    return delays;
}

void scheduleRow(const MessageTemplate& row) {
    int n = 0;
    for (const std::int64_t delay : row.type == ReminderType::Daily ? dailyDelays(row) : listedDelays(row)) {
        // Counted before the test, so a daily row's refused days use up their numbers too. The
        // second delay of row 3 gets the key "timning_3_2" and the number 3002.
        ++n;
        if (!isWelcome(delay)) continue;
        APNSManager::createLocalNotification({.key = fmt::format("timning_{}_{}", row.id, n),
                                              .number = checkint(fmt::format("{}00{}", row.id, n)),
                                              .title = row.title,
                                              .body = row.desc,
                                              .delay = delay});
    }
}

void forgetPastMarkers() {
    UserDefaultHelper& settings = UserDefaultHelper::get();
    for (const ResourceReminder& reminder : {kOil, kSupplies, kMine}) {
        const std::string marker = settings.getString(reminder.marker);
        // A marker that cannot be read as a number counts as 0 and is therefore cleared, or it
        // would block its reminder for good.
        if (!marker.empty() && toInteger(marker).value_or(0) < Time::getTime()) settings.setString(reminder.marker, "");
    }
}

void scheduleResource(const ResourceReminder& reminder, std::int64_t delay) {
    const MessageTemplate* row = MessageTemplate::find(reminder.row);
    if (!row || !isWelcome(delay)) return;
    if (AppHelper::get().hasXGVersion()) {
        UserDefaultHelper& settings = UserDefaultHelper::get();
        // A marker means that a reminder is still pending, and a second one is not added even if
        // the resource is now ready at another time.
        if (!settings.getString(reminder.marker).empty()) return;
        settings.setString(reminder.marker, std::to_string(Time::getTime() + delay));
    }
    APNSManager::createLocalNotification({reminder.key, reminder.number, row->title, row->desc, delay});
}

}  // namespace

void APNSHelper::install() {
    Run::current().provide<Reminders>(std::make_unique<APNSHelper>());
}

void APNSHelper::createLocalNotifications() {
    if (!ServerConfig::get().WEB_LOGINED || AppHelper::get().isOldVersion()) return;

    if (AppHelper::get().hasXGVersion()) {
        // Has to come before the resources below, because scheduleResource() skips each one whose
        // marker is still set.
        forgetPastMarkers();
    } else {
        for (const MessageTemplate& row : MessageTemplate::all()) scheduleRow(row);
    }

    const MessageTemplate* oilRow = MessageTemplate::find(kOil.row);
    // Oil that has already reached the row's threshold needs no reminder.
    if (oilRow && PlayerData::get().oil < oilRow->para1) scheduleResource(kOil, OilRecoverManager::get().GetOilAllCD());
    scheduleResource(kSupplies, Timekeeping::get().getTotalTime());
    // An end time in the past gives a negative delay, which isWelcome() refuses.
    scheduleResource(kMine, ModeLink::get().mineEndTime() - Time::getTime());
}

void APNSHelper::removeAllLocalNotifications() {
    if (!AppHelper::get().isOldVersion()) APNSManager::removeAllLocalNotifications();
}

}  // namespace zorvy
