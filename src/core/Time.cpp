/*
 * Reads the clock, turns seconds into calendar fields and back, and parses and prints dates. On
 * the way out a time is limited, shifted by a zone offset and then broken up as if it were UTC;
 * toTime goes the other way and takes the same offset off again. Parsed texts pass through
 * findNumbers into toTime, so they are read in the same zone in which GetDateFormat prints.
 * Nothing is kept here between calls: the day mark of isNewDayFirst lives with its caller.
 */
#include "core/Time.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>

#include "base/Clock.h"
#include "base/Log.h"
#include "core/ServerClock.h"
#include "core/ServerConfig.h"
#include "core/Utils.h"

namespace zorvy::Time {
namespace {

/// Keeps absurd times from a server within the years that the calendar can count.
constexpr std::int64_t kTimeLimit = 250'000'000'000;
constexpr int kMaxZoneHours = 24;

// Rounds down for a positive divisor, where plain division rounds towards zero: -1 by 86400 gives
// -1, not 0. Without this, times before 1970 would land on the wrong day.
std::int64_t floorDivide(std::int64_t value, std::int64_t divisor) {
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

// Gives the seconds that a clock in the zone would show, counted as if it were UTC. The limit is
// applied before the offset is added, so the sum cannot overflow.
std::int64_t wallClock(std::int64_t time, int offset) {
    return std::clamp(time, -kTimeLimit, kTimeLimit) + offset;
}

std::int64_t deviceTime() {
    return saturate<std::int64_t>(std::floor(Clock::get().now()));
}

// Expects seconds that wallClock has already shifted and limited.
Date breakUp(std::int64_t wallClockSeconds) {
    using namespace std::chrono;
    const std::int64_t dayCount = floorDivide(wallClockSeconds, kSecondsPerDay);
    // Stays within 0 to 86399 because the day count is rounded down: -1 is day -1 and second
    // 86399, which is 23:59:59 on 31 December 1969.
    const int second = static_cast<int>(wallClockSeconds - dayCount * kSecondsPerDay);
    const sys_days day{days(dayCount)};
    const year_month_day calendar{day};
    return {.year = static_cast<int>(calendar.year()),
            .month = static_cast<int>(static_cast<unsigned>(calendar.month())),
            .day = static_cast<int>(static_cast<unsigned>(calendar.day())),
            .hour = second / kSecondsPerHour,
            .min = second % kSecondsPerHour / kSecondsPerMinute,
            .sec = second % kSecondsPerMinute,
            .wday = static_cast<int>(weekday(day).c_encoding()) + 1,
            .yday = static_cast<int>((day - sys_days(calendar.year() / January / 1)).count()) + 1};
}

/// Finds numbers joined by the separators, in their order, anywhere in the text.
std::optional<std::vector<int>> findNumbers(std::string_view text, std::string_view separators) {
    constexpr std::string_view kDigits = "0123456789";
    // Reads one number more than there are separators, starting exactly at the given place. What
    // follows the last number is ignored.
    const auto matchAt = [&](std::size_t at) -> std::optional<std::vector<int>> {
        std::vector<int> numbers;
        for (std::size_t i = 0; i <= separators.size(); ++i) {
            // The place moves past the separator as it is compared; the bounds test has to come
            // first.
            if (i > 0 && (at >= text.size() || text[at++] != separators[i - 1])) return std::nullopt;
            const std::size_t end = std::min(text.find_first_not_of(kDigits, at), text.size());
            // An empty run of digits fails here, as does a number too large for int, so a sign or
            // a doubled separator ends the attempt.
            if (std::from_chars(text.data() + at, text.data() + end, numbers.emplace_back()).ec != std::errc()) {
                return std::nullopt;
            }
            at = end;
        }
        return numbers;
    };
    // After a failure the search goes on at the next run of digits, not the next digit: in "7
    // 2014-08-07 19:45:33" the 7 fails and 2014 is tried next.
    for (auto at = text.find_first_of(kDigits); at != std::string_view::npos;
         at = text.find_first_of(kDigits, text.find_first_not_of(kDigits, at))) {
        if (auto numbers = matchAt(at)) return numbers;
    }
    return std::nullopt;
}

std::optional<std::int64_t> parseTimeOfToday(std::string_view text) {
    const auto clock = findNumbers(text, "::");
    if (!clock) return std::nullopt;
    const Date today = getDate();
    // Hours past 23 roll over, so "25:0:0" is one o'clock tomorrow.
    return toTime({today.year, today.month, today.day, (*clock)[0], (*clock)[1], (*clock)[2]});
}

}  // namespace

std::int64_t getTime() {
    const ServerClock& server = ServerClock::get();
    return server.isReady() ? server.getTime() : deviceTime();
}

int getZoneOffset() {
    const std::optional<int> zone = ServerConfig::get().ZONE;
    // ZONE counts hours: 8 gives 28800 seconds.
    return zone ? std::clamp(*zone, -kMaxZoneHours, kMaxZoneHours) * kSecondsPerHour : getTimeZone();
}

// Takes the offset of the present moment, whatever time is being converted. GetDateFormat and
// toTime therefore shift by the same amount and undo each other, while getDeviceDate uses the
// offset that holds at the time it is given.
int getTimeZone() {
    return Clock::get().utcOffset(deviceTime());
}

Date getDate() {
    return GetDateFormat(getTime());
}

Date GetDateFormat(std::int64_t time) {
    return breakUp(wallClock(time, getZoneOffset()));
}

Date getDeviceDate(std::int64_t time) {
    // The inner call with offset 0 only applies the limit, so the clock is not asked about a time
    // outside it.
    return breakUp(wallClock(time, Clock::get().utcOffset(wallClock(time, 0))));
}

std::int64_t toTime(const Date& date) {
    using namespace std::chrono;
    // Months are counted from year 0 so that they can roll into the year: month 13 of 2017 is
    // count 24216, which is January 2018, and month 0 is December 2016.
    const std::int64_t monthCount = std::int64_t{date.year} * 12 + date.month - 1;
    const std::int64_t yearCount = floorDivide(monthCount, 12);
    const sys_days firstOfMonth = year(static_cast<int>(std::clamp<std::int64_t>(yearCount, 0, 9999))) /
                                  month(static_cast<unsigned>(monthCount - yearCount * 12 + 1)) / 1;
    // Days are added to the first of the month, so day 31 of April becomes 1 May.
    const std::int64_t dayCount = std::int64_t{firstOfMonth.time_since_epoch().count()} + date.day - 1;
    return ((dayCount * 24 + date.hour) * 60 + date.min) * 60 + date.sec - getZoneOffset();
}

int getWeekday() {
    return getDate().weekday();
}

int ToDay(std::int64_t time) {
    return GetDateFormat(time).day;
}

std::int64_t dayNumber(std::int64_t time) {
    // The offset makes days change at the zone's midnight: at UTC+8, time 57600 is already day 1.
    return floorDivide(wallClock(time, getZoneOffset()), kSecondsPerDay);
}

std::optional<std::int64_t> parseDate(std::string_view text) {
    // Both date forms contain a hyphen, so a text without one can only be a time of today.
    if (text.find('-') == std::string_view::npos) return parseTimeOfToday(text);
    for (const std::string_view separators : {"-- ::", "---::"}) {
        if (const auto n = findNumbers(text, separators)) {
            return toTime({(*n)[0], (*n)[1], (*n)[2], (*n)[3], (*n)[4], (*n)[5]});
        }
    }
    return std::nullopt;
}

std::int64_t dateToTime(std::string_view text) {
    const auto time = parseDate(text);
    if (!time) logWarning("WARNNING DateToTime 参数非法");
    return time.value_or(0);
}

std::int64_t getNewDayCriticalSec() {
    // The next day's start is a wall clock value, and taking the offset off makes it a server
    // time: at UTC+8, time 0 gives 86400 - 28800 = 57600.
    return (dayNumber(getTime()) + 1) * kSecondsPerDay - getZoneOffset();
}

std::int64_t getCDNewDay() {
    return getNewDayCriticalSec() - getTime();
}

bool isNewDayFirst(std::int64_t& criticalSec) {
    // Turns true two seconds after the mark: with 1000 kept, 1001 is still false and 1002 is true.
    if (getTime() - 1 <= criticalSec) return false;
    criticalSec = getNewDayCriticalSec();
    return true;
}

std::int64_t getTodayTime(std::string_view clockText) {
    const auto time = parseTimeOfToday(clockText);
    return time ? *time - getTime() : -1;
}

std::string formatSec(std::int64_t time, DateForm form) {
    // Indexed by the value of DateForm, so the order must match the enum. The numbers in braces
    // pick arguments by position, which lets a form leave some out.
    constexpr std::array<std::string_view, 9> kForms = {"{0:02}/{1}/{2} {3}:{4:02}:{5:02}",
                                                        "{0:02}/{1}/",
                                                        "{0:02}/{1}/{2}",
                                                        "{0:02}/{1}/{2} {3}",
                                                        "{0:02}/{1}/{2} {3}:{4:02}",
                                                        "{1}/{2} {3}:{4:02}",
                                                        "{1}/{2} {3}",
                                                        "{1}/{2}",
                                                        " {3}:{4:02}"};
    const auto index = static_cast<std::size_t>(form);
    const Date date = GetDateFormat(time);
    // A form outside the table, negative ones included, is printed as Full.
    return fmt::format(fmt::runtime(kForms[index < kForms.size() ? index : 0]), date.year % 100, date.month, date.day,
                       date.hour, date.min, date.sec);
}

std::string toString(std::optional<std::int64_t> time) {
    // Tests whether a time was given, not its value, so 0 prints a time in 1970 and not the
    // present.
    const Date date = GetDateFormat(time ? *time : getTime());
    return fmt::format("{:02}:{:02}:{:02}", date.hour, date.min, date.sec);
}

std::string toFullString() {
    // Read once, so that the date and the clock part belong to the same second even around
    // midnight.
    const std::int64_t now = getTime();
    const Date date = GetDateFormat(now);
    return fmt::format("{:04}-{:02}-{:02} {} (UTC{:+03}:00)", date.year, date.month, date.day, toString(now),
                       getZoneOffset() / kSecondsPerHour);
}

std::string timestampToUTC(std::int64_t time) {
    const Date date = getDeviceDate(time);
    return fmt::format("{}-{}-{} {}:{}:{}", date.year, date.month, date.day, date.hour, date.min, date.sec);
}

std::string getLogTime() {
    if (!ServerClock::get().isReady()) {
        const Date date = getDeviceDate(deviceTime());
        return fmt::format("{:02}:{:02}:{:02}", date.hour, date.min, date.sec);
    }
    const Date date = getDate();
    // Taken from the monotonic clock, so they need not start again at 0 when the second changes.
    const auto milliseconds = std::llround(Clock::get().monotonic() * 1000) % 1000;
    return fmt::format("{}:{}:{} {}", date.hour, date.min, date.sec, milliseconds);
}

}  // namespace zorvy::Time
