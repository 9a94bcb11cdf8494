#pragma once

// The current time, the calendar of the server's zone, and the texts of durations and dates.
//
// Every time here is a server time: seconds since 1970 UTC, exactly as messages carry them. Only the calendar
// functions know of zones, so times from any of these functions and from messages compare without a shift.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zorvy {

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 3600;
inline constexpr int kSecondsPerDay = 86400;

struct Date {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int min = 0;
    int sec = 0;
    int wday = 5;  ///< 1 Sunday to 7 Saturday.
    int yday = 1;  ///< From 1.

    /// 0 Sunday to 6 Saturday.
    int weekday() const { return wday - 1; }
    int secondOfDay() const { return hour * kSecondsPerHour + min * kSecondsPerMinute + sec; }
    bool operator==(const Date&) const = default;
};

struct DurationParts {
    std::int64_t days = 0;
    std::int64_t hours = 0;
    std::int64_t minutes = 0;
    std::int64_t seconds = 0;
};

namespace Time {

/// By the server's clock once that is ready, and by the device's before.
std::int64_t getTime();
/// Seconds that the calendar is ahead of UTC: the server's zone, or the device's until that is known.
int getZoneOffset();
/// The same for the device, daylight saving included.
int getTimeZone();

Date getDate();
Date GetDateFormat(std::int64_t time);
/// By the device's own zone.
Date getDeviceDate(std::int64_t time);
/// The reverse of GetDateFormat. Fields beyond their range roll over; `wday` and `yday` are ignored.
std::int64_t toTime(const Date& date);
/// 0 Sunday to 6 Saturday.
int getWeekday();
/// The day of the month.
int ToDay(std::int64_t time);
/// Calendar days since 1970, so that a difference counts the midnights between two times.
std::int64_t dayNumber(std::int64_t time);

/// Reads "2014-08-07 19:45:33", "2017-2-4-23:59:59", or "12:0:0" for today.
std::optional<std::int64_t> parseDate(std::string_view text);
/// The same, but a text that does not parse is logged and gives 0.
std::int64_t dateToTime(std::string_view text);
/// The coming midnight.
std::int64_t getNewDayCriticalSec();
/// The seconds left of today.
std::int64_t getCDNewDay();
/// True once a day. The caller keeps `criticalSec`, from 0 or getNewDayCriticalSec(), and this moves it on.
bool isNewDayFirst(std::int64_t& criticalSec);
/// Signed seconds from now to "h:m:s" today; -1 when the text does not parse.
std::int64_t getTodayTime(std::string_view clockText);

// Durations, with examples for 90061 and for 3725 seconds. A negative one counts as 0.

enum class GapForm { Short, Full };
enum class GapUnits { Colons, Words, WordsWithMinutes };

DurationParts gapValue(std::int64_t seconds);
std::string gap(std::int64_t seconds, GapForm form = GapForm::Short, GapUnits units = GapUnits::Colons,
                bool foldDays = false);
std::string FormatTime(std::int64_t seconds);                                  // 1天, 1时2分
std::string FormatTimeAsHMax(std::int64_t seconds);                            // 25:01:01, 1:02:05
std::string FormatLATime(std::int64_t seconds);                                // 1天1时, 1:02:05
std::string FormatTimeAsDayMax(std::int64_t seconds, bool unitWords = true);   // 1天 1时01分, 1时02分05秒
std::string FormatTimeAsDayMax2(std::int64_t seconds, bool unitWords = true);  // 1天 1时, 1时02分
std::string FormatTimeAsForce(std::int64_t seconds);                           // 25:01:01, 01:02:05
std::string FormatTimeAsDMax(std::int64_t seconds);                            // 1天01时01分, 0天01时02分
std::string FormatTimeAsMAndS(std::int64_t seconds);                           // 01:01, 02:05
std::string FormatTimeAsMS(std::int64_t seconds);                              // 1501:01, 62:05
std::string getFormatTime(std::int64_t seconds, bool colons);                  // 01:01:01, 01时02分05秒
/// 125 gives "2:5".
std::string formatMinutes(std::int64_t minutes);
std::string doubleDigi(std::int64_t number);

// Dates.

enum class DateForm {
    Full = 0,           ///< 17/2/4 23:59:59
    YearMonth = 1,      ///< 17/2/
    YearToDay = 2,      ///< 17/2/4
    YearToHour = 3,     ///< 17/2/4 23
    YearToMinute = 4,   ///< 17/2/4 23:59
    MonthToMinute = 5,  ///< 2/4 23:59
    MonthToHour = 6,    ///< 2/4 23
    MonthDay = 7,       ///< 2/4
    HourMinute = 8,     ///< 23:59, after a blank
};

std::string formatSec(std::int64_t time, DateForm form = DateForm::Full);
/// "09:05:03", of now when no time is given.
std::string toString(std::optional<std::int64_t> time = {});
/// Now, as "2017-02-04 23:59:59 (UTC+08:00)".
std::string toFullString();
/// "2017-2-4 9:5:3", by the device's zone.
std::string timestampToUTC(std::int64_t time);
/// The time stamp of a log line.
std::string getLogTime();

}  // namespace Time
}  // namespace zorvy
