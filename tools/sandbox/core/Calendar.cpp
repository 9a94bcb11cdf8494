/*
 * Converts between the protocol's UTC seconds and the calendar of the server's zone. Day numbers
 * are the base: the start of a day and the weekday both follow from them.
 */
#include "tools/sandbox/core/Calendar.h"

#include <ctime>
#include <limits>

#include "base/Clock.h"
#include "tools/sandbox/core/SavedState.h"

namespace zorvy::sandbox {

int now() {
    SavedState::get().noteClock();
    return static_cast<int>(Clock::get().now());
}

int dayNumber(int time) {
    // Second 57600 is 16:00 UTC, midnight in the zone: (57600 + 28800) / 86400 = 1, so day 1
    // begins there.
    return (time + kZone * kHour) / kDay;
}

int startOfDay(int time) {
    return dayNumber(time) * kDay - kZone * kHour;
}

int weekday(int time) {
    // 1 January 1970 was a Thursday.
    constexpr int kWeekdayOfDayZero = 4;
    return (dayNumber(time) + kWeekdayOfDayZero) % 7;
}

std::optional<int> parseTime(const std::string& text) {
    for (const char* format : {"%Y-%m-%d %H:%M:%S", "%Y-%m-%d %H:%M", "%Y-%m-%d"}) {
        std::tm date{};
        const char* rest = strptime(text.c_str(), format, &date);
        // Text left over rejects a format, so "2017-11-15 10:00 x" fits none.
        if (!rest || *rest) continue;
        // timegm reads the fields as UTC; 10:00 in the zone is 02:00 UTC.
        const std::time_t time = timegm(&date) - kZone * kHour;
        // The upper bound leaves room to add up to a year without overflowing an int.
        if (time > 0 && time < std::numeric_limits<int>::max() - 365 * kDay) return static_cast<int>(time);
    }
    return std::nullopt;
}

}  // namespace zorvy::sandbox
