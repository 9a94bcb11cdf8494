/*
 * Turns a season's dates and hours into the war's present stage, step, day numbers and countdowns.
 * The season in `WARTIME` comes from the table through `chooseSeason`, and `takeServerDates` can
 * write the server's dates over it. `placeAt` works from `WARTIME` and a given time, so the season
 * has to be chosen first; `lookAhead` comes after it and fills the countdowns that `placeAt`
 * leaves alone once a season is over. `countSecond` only lowers the countdowns and reports which
 * has run out; stage and step stand still until the next `placeAt`.
 */
#include "model/guild/GuildWarClock.h"

#include <cmath>

#include "core/Lang.h"
#include "core/Time.h"
#include "core/Utils.h"
#include "protocol/guild_war.pb.h"
#include "tables/GuildWarTables.h"

namespace zorvy {
namespace {

using Calendar = GlobalGuildBattleDataTemplate;

/// Each stage gives way to the next an hour before midnight.
constexpr int kChangeOfStage = 23 * kSecondsPerHour;
/// The server counts its days in UTC+8.
constexpr int kServerDayOffset = 8 * kSecondsPerHour;
constexpr int kLongBracket = 32;
/// After the last season, when the clock looks at the calendar again.
constexpr int kIdleSeconds = 7 * kSecondsPerDay;

std::int64_t midnightOf(const std::string& date) {
    return Time::dateToTime(date + " 0:0:0");
}

// Day 1 gives 86400 - 28800 = 57600, which is 16:00 UTC of day 0 and midnight of day 1 in UTC+8.
std::int64_t midnightOf(int serverDay) {
    return std::int64_t{serverDay} * kSecondsPerDay - kServerDayOffset;
}

// "20:30" gives 20 * 3600 + 30 * 60 = 73800. Numbers after the minutes are ignored.
std::int64_t timeOfDay(const std::string& text, std::int64_t fallback = 0) {
    const std::vector<int> parts = splitNumbers(text, ':');
    if (parts.size() < 2) return fallback;
    return std::int64_t{parts[0]} * kSecondsPerHour + std::int64_t{parts[1]} * kSecondsPerMinute;
}

// Rounds down, not towards zero: half an hour before `start` gives -1 + 1 = 0, where a plain
// integer division would give day 1.
int dayNumberSince(std::int64_t start, std::int64_t time) {
    return saturate(std::floor(static_cast<double>(time - start) / kSecondsPerDay) + 1);
}

}  // namespace

GuildWarSeason GuildWarSeason::of(const Calendar& row) {
    // The bracket's end follows from its length: 4 days from its first midnight, less an hour, is
    // 23:00 on the fourth day.
    const int bracketDays = row.playoffnum == kLongBracket ? 5 : 4;
    return {.number = row.id,
            .applyStart = midnightOf(row.applyStartDate),
            .applyEnd = midnightOf(row.applyEndDate) + kChangeOfStage,
            .pickupStart = midnightOf(row.regularStartDate) - kSecondsPerHour,
            .pickupEnd = midnightOf(row.regularEndDate) + kChangeOfStage,
            .UpgradeStart = midnightOf(row.playoffStartDate) - kSecondsPerHour,
            .UpgradeEnd = midnightOf(row.playoffStartDate) + bracketDays * kSecondsPerDay - kSecondsPerHour,
            .timeBatte = timeOfDay(row.startTime),
            .timeAward = timeOfDay(row.awardTime),
            .timeRematch = timeOfDay(row.rematchTime)};
}

GuildWarClock::GuildWarClock()
    : WARTIME(GuildWarSeason::of(Calendar::nearest(Calendar::rowCount()))), _curTmpIdx(WARTIME.number) {}

// Takes the first row that ends after `time`, so the rows must be in order of time. On the way it
// also sets `_worshipLast1h`, judged by the present time and not by `time`: an hour after the
// previous season's end while the next has yet to open, and 0 while one is running.
std::optional<GuildWarSeason> GuildWarClock::getNextTemp(std::int64_t time) {
    const std::int64_t now = Time::getTime();
    std::int64_t previousEnd = 0;
    for (const Calendar& row : Calendar::all()) {
        const GuildWarSeason season = GuildWarSeason::of(row);
        if (now < season.end()) _worshipLast1h = now < season.applyStart ? previousEnd + kSecondsPerHour : 0;
        if (time < season.end()) return season;
        previousEnd = season.end();
    }
    return std::nullopt;
}

void GuildWarClock::chooseSeason(std::int64_t time) {
    WARTIME = getNextTemp(time).value_or(GuildWarClock().WARTIME);
    _curTmpIdx = WARTIME.number;
}

// Changes only the dates and hours; an hour that cannot be read keeps its present value. `placeAt`
// has to run again before the stage reflects them.
void GuildWarClock::takeServerDates(const pb::DseGuildBattleData& dates) {
    WARTIME.applyStart = midnightOf(dates.applystartdate());
    WARTIME.applyEnd = midnightOf(dates.applyendate()) + kChangeOfStage;
    WARTIME.pickupStart = midnightOf(dates.regularstartdate()) - kSecondsPerHour;
    WARTIME.pickupEnd = midnightOf(dates.regularenddate()) + kChangeOfStage;
    WARTIME.UpgradeStart = midnightOf(dates.playoffstartdate()) - kSecondsPerHour;
    WARTIME.UpgradeEnd = midnightOf(dates.playoffenddate()) + kChangeOfStage;
    WARTIME.timeBatte = timeOfDay(dates.starttime(), WARTIME.timeBatte);
    WARTIME.timeAward = timeOfDay(dates.awardtime(), WARTIME.timeAward);
    WARTIME.timeRematch = timeOfDay(dates.rematchtime(), WARTIME.timeRematch);

    const std::int64_t now = Time::getTime();
    for (const Calendar& row : Calendar::all()) {
        const GuildWarSeason season = GuildWarSeason::of(row);
        if (season.applyStart < now && now < season.end()) _curTmpIdx = season.number;
    }
}

void GuildWarClock::placeAt(std::int64_t time, bool championKnown) {
    _curStage = _curStep = WARSTEP::FREE;
    _cdStep = 0;
    _pickupDay = _upgradeDay = -1;
    _GWDay = dayNumberSince(WARTIME.applyStart, time);

    if (time < WARTIME.applyStart) {
        _cdStage = _cdStep = _cdNext = WARTIME.applyStart - time;
    } else if (time < WARTIME.pickupStart) {
        _curStage = _curStep = WARSTEP::JOIN;
        // Registration lasts here until the qualifier's eve at 23:00; `applyEnd` plays no part in
        // the choice of stage.
        _cdStage = _cdStep = WARTIME.pickupStart - time;
    } else if (time < WARTIME.UpgradeStart) {
        _curStage = WARSTEP::PICKUP;
        _cdStage = WARTIME.UpgradeStart - time;
        _pickupDay = dayNumberSince(WARTIME.pickupStart + kSecondsPerHour, time);
        placeInDay(time);
    } else if (time < WARTIME.UpgradeEnd) {
        _curStage = WARSTEP::UPGRADE;
        _cdStage = WARTIME.UpgradeEnd - time;
        _upgradeDay = dayNumberSince(WARTIME.UpgradeStart + kSecondsPerHour, time);
        placeInDay(time);
    } else {
        // `_cdStage` and `_cdNext` keep their old values here, and `lookAhead` has to set them.
        _upgradeDay = kFinalDay + 1;
        _worshipLast1h = WARTIME.UpgradeEnd + kSecondsPerHour;
    }
    _isWorship = _curStage == WARSTEP::FREE && (championKnown || _curTmpIdx > 1) && time > _worshipLast1h;
}

void GuildWarClock::placeInDay(std::int64_t time) {
    // One second behind, so that the server has surely begun a step when the client asks about it.
    const int second = Time::GetDateFormat(time).secondOfDay() - 1;
    // The ends must ascend, since the first one still ahead decides the step.
    const std::pair<WARSTEP, std::int64_t> stepEnds[] = {{WARSTEP::REMATCH_A, WARTIME.timeBatte},
                                                         {WARSTEP::BATTLE, WARTIME.timeAward},
                                                         {WARSTEP::AWARD, WARTIME.timeRematch}};
    for (const auto& [step, end] : stepEnds) {
        // On day 0 of the qualifier no battle has been fought yet, so that hour is matching
        // whatever the table's hours say.
        if (_pickupDay != 0 && second < end) {
            _curStep = step;
            _cdStep = _cdNext = end - second;
            return;
        }
    }
    _curStep = WARSTEP::REMATCH;
    // At 23:30:00 `second` is 84599, so 1801 seconds are left of the step; with battles at 20:00,
    // `_cdNext` is 1801 + 72000 = 73801.
    _cdStep = kSecondsPerDay - second;
    _cdNext = _cdStep + WARTIME.timeBatte;
}

void GuildWarClock::lookAhead(std::int64_t time) {
    // Relies on the order of `WARSTEP`: from `AWARD` on means the award or the matching after it.
    const bool finalIsOver = _upgradeDay == kFinalDay && _curStep >= WARSTEP::AWARD;
    if (_curStage != WARSTEP::FREE && !finalIsOver) return;

    _cdStage = _cdStep = _cdNext = getNextGuildWarTime(time);
    // Looking an hour ahead finds the following season already in the last hour of this one. A
    // season that has begun gives a negative countdown, which counts as none known.
    const std::optional<GuildWarSeason> next = getNextTemp(time + kSecondsPerHour);
    _cdNextSeason = next ? next->applyStart - time : 0;
}

std::int64_t GuildWarClock::getNextGuildWarTime(std::int64_t time) {
    if (time < WARTIME.applyStart) return WARTIME.applyStart - time;
    if (time < WARTIME.UpgradeEnd) return WARTIME.UpgradeEnd - time;

    const std::optional<GuildWarSeason> next = getNextTemp(time);
    // After the last season `WARTIME` stays as it is, and the idle week keeps `_cdStage` from
    // running out at every tick.
    _curTmpIdx = next ? next->number : Calendar::rowCount();
    if (!next) return kIdleSeconds;
    WARTIME = *next;
    return next->end() - time;
}

GuildWarClock::Expiry GuildWarClock::countSecond() {
    --_cdStep;
    --_cdNext;
    --_cdStage;
    --_cdNextSeason;
    if (_cdStage <= 0) return Expiry::Stage;
    if (_cdStep <= 0) return Expiry::Step;
    // Compared with exactly 0, so that a season is reported for one tick only; a countdown that
    // starts at 0 or below never gets there.
    return _cdNext > 0 && _cdNextSeason == 0 ? Expiry::Season : Expiry::Nothing;
}

std::string GuildWarClock::getCurDesc() const {
    const auto countdown = [](std::string_view key, std::int64_t seconds) {
        return getLang(key, Time::FormatTimeAsDayMax(seconds));
    };

    if (_curStage == WARSTEP::JOIN) return countdown("距离报名结束：%s", _cdStage);
    if (_curStage == WARSTEP::FREE || (_upgradeDay == kFinalDay && _curStep == WARSTEP::AWARD)) {
        return _cdNextSeason > 0 ? countdown("距离下期军团战报名：%s", _cdNextSeason) : getLang("敬请期待");
    }
    if (_curStep == WARSTEP::BATTLE) return countdown("距离比赛结束：%s", _cdNext);
    if (_curStep != WARSTEP::AWARD) return countdown("距离比赛开始：%s", _cdNext);
    if (_curStage == WARSTEP::PICKUP) return countdown("距离下轮军团战开启：%s", _cdNext);
    // `_cdNext` ends with the award, so the hour to midnight and the next day's wait are added.
    // With matching from 23:00 and battles at 20:00, 22:30 gives 1800 + 72000 + 3600 = 77400
    // seconds, or 21.5 hours.
    return countdown("距离比赛开始：%s", _cdNext + WARTIME.timeBatte + kSecondsPerHour);
}

}  // namespace zorvy
