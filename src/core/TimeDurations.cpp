/*
 * Prints durations by splitting the seconds into parts and filling a pattern with them. Functions
 * that adapt to the length go through fillLargest, which picks one of four patterns by the largest
 * part that is not zero; the others hand fill a fixed pattern. Apart from FormatTimeAsMS, the
 * functions that take seconds rely on gapValue to turn negative input into 0.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "core/Lang.h"
#include "core/Time.h"

namespace zorvy::Time {
namespace {

/// The patterns for a duration whose largest part is days, hours, minutes and seconds. In a pattern d, h, m and s are
/// the parts, and D, H, M and S their unit words.
using Patterns = std::array<std::string_view, 4>;

// The order of the four entries is what fillLargest indexes by. An entry need not print parts
// above its own, since those are zero when it is chosen.
constexpr Patterns kFullColons = {"{d}{D} {h}:{m:02}:{s:02}", "{h}:{m:02}:{s:02}", "{m:02}:{s:02}", "{s}"};
constexpr Patterns kFullWords = {"{d}{D} {h:02}{H}{m:02}{M}{s:02}{S}", "{h:02}{H}{m:02}{M}{s:02}{S}",
                                 "{m:02}{M}{s:02}{S}", "{s}{S}"};
constexpr Patterns kShortColons = {"{d}{D}", "{h}:{m:02}", "{m:02}:{s:02}", "{s}"};
constexpr Patterns kShortWords = {"{d}{D}", "{h}{H}{m}{M}", "{m}{M}{s:02}{S}", "{s}{S}"};
constexpr Patterns kShortWordsWithMinutes = {"{d}{D}{h}{H}{m}{M}", "{h}{H}{m}{M}", "{m}{M}{s:02}{S}", "{s}{S}"};
// The last entry writes its minutes as a literal 00, so 5 seconds give "00:05".
constexpr Patterns kDayMaxColons = {"{d}{D} {h}:{m:02}", "{h}:{m:02}:{s:02}", "{m:02}:{s:02}", "00:{s:02}"};
constexpr Patterns kDayMaxWords = {"{d}{D} {h}{H}{m:02}{M}", "{h}{H}{m:02}{M}{s:02}{S}", "{m:02}{M}{s:02}{S}",
                                   "00{M}{s:02}{S}"};
constexpr Patterns kDayMaxTwoWords = {"{d}{D} {h}{H}", "{h}{H}{m:02}{M}", "{m:02}{M}{s:02}{S}", "00{M}{s:02}{S}"};

// Offers all parts and unit words by name, and a pattern uses those it needs. Patterns are only
// checked at run time, so a misspelt name makes fmt throw when the pattern is used.
std::string fill(std::string_view pattern, const DurationParts& parts) {
    const std::array words = {getLang("天"), getLang("时"), getLang("分"), getLang("秒")};
    return fmt::format(fmt::runtime(pattern), fmt::arg("d", parts.days), fmt::arg("h", parts.hours),
                       fmt::arg("m", parts.minutes), fmt::arg("s", parts.seconds), fmt::arg("D", words[0]),
                       fmt::arg("H", words[1]), fmt::arg("M", words[2]), fmt::arg("S", words[3]));
}

std::string fillLargest(const Patterns& patterns, const DurationParts& parts) {
    // A duration of 0 ends at the seconds entry, which kFullColons prints as "0".
    return fill(patterns[parts.days > 0 ? 0 : parts.hours > 0 ? 1 : parts.minutes > 0 ? 2 : 3], parts);
}

// Moves days into hours: 1 day and 1 hour become 25 hours. With days at 0, fillLargest cannot
// choose the days entry.
DurationParts withoutDays(DurationParts parts) {
    return {0, parts.days * 24 + parts.hours, parts.minutes, parts.seconds};
}

}  // namespace

DurationParts gapValue(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    // Each remainder strips the larger units before the division: 90061 % 86400 is 3661, which
    // holds 1 hour, and 90061 % 3600 is 61, which holds 1 minute.
    return {seconds / kSecondsPerDay, seconds % kSecondsPerDay / kSecondsPerHour,
            seconds % kSecondsPerHour / kSecondsPerMinute, seconds % kSecondsPerMinute};
}

std::string gap(std::int64_t seconds, GapForm form, GapUnits units, bool foldDays) {
    const DurationParts parts = foldDays ? withoutDays(gapValue(seconds)) : gapValue(seconds);
    // The full form has one set of words, so Words and WordsWithMinutes give the same text here.
    if (form == GapForm::Full) return fillLargest(units == GapUnits::Colons ? kFullColons : kFullWords, parts);
    if (units == GapUnits::Colons) return fillLargest(kShortColons, parts);
    return fillLargest(units == GapUnits::Words ? kShortWords : kShortWordsWithMinutes, parts);
}

std::string FormatTime(std::int64_t seconds) {
    return gap(seconds, GapForm::Short, GapUnits::Words);
}

std::string FormatTimeAsHMax(std::int64_t seconds) {
    return gap(seconds, GapForm::Full, GapUnits::Colons, true);
}

std::string FormatLATime(std::int64_t seconds) {
    // From exactly 86400 on, days and hours are shown, even when the hours are 0.
    return seconds >= kSecondsPerDay ? fill("{d}{D}{h}{H}", gapValue(seconds)) : FormatTimeAsHMax(seconds);
}

std::string FormatTimeAsDayMax(std::int64_t seconds, bool unitWords) {
    return fillLargest(unitWords ? kDayMaxWords : kDayMaxColons, gapValue(seconds));
}

std::string FormatTimeAsDayMax2(std::int64_t seconds, bool unitWords) {
    // Without unit words the result is the same as that of FormatTimeAsDayMax.
    return fillLargest(unitWords ? kDayMaxTwoWords : kDayMaxColons, gapValue(seconds));
}

std::string FormatTimeAsForce(std::int64_t seconds) {
    // The fixed pattern keeps every place, so 0 gives "00:00:00".
    return fill("{h:02}:{m:02}:{s:02}", withoutDays(gapValue(seconds)));
}

std::string FormatTimeAsDMax(std::int64_t seconds) {
    return fill("{d}{D}{h:02}{H}{m:02}{M}", gapValue(seconds));
}

std::string FormatTimeAsMAndS(std::int64_t seconds) {
    // Hours and days are dropped here, whereas FormatTimeAsMS counts them as minutes.
    return fill("{m:02}:{s:02}", gapValue(seconds));
}

std::string FormatTimeAsMS(std::int64_t seconds) {
    // Needed because this function does not go through gapValue.
    seconds = std::max<std::int64_t>(seconds, 0);
    return fmt::format("{:02}:{:02}", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

std::string getFormatTime(std::int64_t seconds, bool colons) {
    // Days are left out, not added to the hours.
    return fill(colons ? "{h:02}:{m:02}:{s:02}" : "{h:02}{H}{m:02}{M}{s:02}{S}", gapValue(seconds));
}

std::string formatMinutes(std::int64_t minutes) {
    return fmt::format("{}:{}", minutes / 60, minutes % 60);
}

std::string doubleDigi(std::int64_t number) {
    return fmt::format("{:02}", number);
}

}  // namespace zorvy::Time
