/*
 * Runs three one-second timers around a ranked activity: two write the time left into a label and
 * post the way home at the end, the third polls the ranking. The time left is read from
 * LimitActivityManager at each tick, so nothing is counted down here. A start returns early while
 * its timer is scheduled, so a new label or type is taken up only after the matching clear or stop
 * call.
 */
#include "model/activity/ActivityTimers.h"

#include "core/Lang.h"
#include "core/events/MenuEvents.h"
#include "engine/text/Label.h"
#include "model/activity/LimitActivityManager.h"
#include "protocol/ranking.pb.h"
#include "tables/RankTypes.h"

namespace zorvy {
namespace {

constexpr int kRankRefreshWindow = 10 * kSecondsPerMinute;
constexpr int kRankPeriod = 11;
constexpr int kLastMinuteRankPeriod = 4;

std::int64_t secondsLeft(int type) {
    return LimitActivityManager::get().GetLaCDByID(type);
}

std::optional<int> rankTypeOf(int type) {
    switch (type) {
        case ActivityType::TYPE_LIMIT_TANK: return RANKLIST_TYPE::LIMIT_TANK;
        case ActivityType::TYPE_LIMIT_CAPTAIN: return RANKLIST_TYPE::LIMIT_CAPTAIN;
        case ActivityType::TYPE_ARMOR_ARSENAL: return RANKLIST_TYPE::ARMOR_ARSENAL;
        case ActivityType::TYPE_WOLF_CAVE: return RANKLIST_TYPE::WOLVESDEN;
        case ActivityType::TYPE_SUPER_DOUBLE: return RANKLIST_TYPE::SLOTMACHINE;
        case ActivityType::TYPE_TRUMPCAPTAIN: return RANKLIST_TYPE::TRUMPCAPTAIN;
        case ActivityType::TYPE_PARADETANK: return RANKLIST_TYPE::ParadeTank;
        default: return std::nullopt;
    }
}

}  // namespace

void ActivityTimers::showFiveMinCD(Label& text, int type) {
    if (Scheduler::get().isScheduled(lastHour_)) return;
    const auto tick = [label = Ref<Label>(&text), type] {
        // An end time is the activity's last second, so that second still counts.
        const std::int64_t left = secondsLeft(type) + 1;
        if (left <= 0) return postEvent(event::MenuOpt_BackHome{});
        // Before the last hour the label keeps the text it has. The first value written is 3600,
        // when 3599 seconds are left before the added one.
        if (left <= kSecondsPerHour) label->setString(getLang("剩余时间") + Time::getFormatTime(left, true));
    };
    lastHour_ = Scheduler::get().schedule(tick, 1);
}

void ActivityTimers::clearFiveMinCD() {
    Scheduler::get().unschedule(lastHour_);
}

void ActivityTimers::showCountdownCD(Label& text, int type, std::optional<Color> color,
                                     std::optional<Color> lastDayColor) {
    if (Scheduler::get().isScheduled(countdown_)) return;
    const auto tick = [=, label = Ref<Label>(&text)] {
        const std::int64_t left = secondsLeft(type);
        if (left <= 0) return postEvent(event::MenuOpt_BackHome{});
        label->setString(Time::gap(left, Time::GapForm::Full, Time::GapUnits::Words));
        // An absent colour leaves the label's present one. With exactly one day left, `color`
        // still applies.
        if (const auto& shown = left < kSecondsPerDay ? lastDayColor : color) label->setColor(*shown);
    };
    countdown_ = Scheduler::get().schedule(tick, 1);
    // The label shows the time left from the start, not only after the first second.
    if (secondsLeft(type) > 0) tick();
}

void ActivityTimers::clearCountdownCD() {
    Scheduler::get().unschedule(countdown_);
}

void ActivityTimers::StarTickRankView(int type) {
    if (Scheduler::get().isScheduled(rankTick_) || secondsLeft(type) <= 0) return;
    rankTick_ = Scheduler::get().schedule([this, type] { tickRanking(type); }, 1);
}

void ActivityTimers::StopTickRankView() {
    Scheduler::get().unschedule(rankTick_);
    // A period left over from this run would make the next one send requests before its own last
    // ten minutes.
    rankTicks_ = 0;
    rankPeriod_ = 0;
}

void ActivityTimers::tickRanking(int type) {
    const std::int64_t left = secondsLeft(type);
    if (left <= 0) return StopTickRankView();
    ++rankTicks_;
    // Ticks count from the start of the timer, not of the window. With 300 seconds left the period
    // is 11, so tick 33 sends a request and tick 34 does not; from 60 seconds down it is 4. Until
    // the window opens it stays 0, which the next line must test before the modulo, or it would
    // divide by zero.
    if (left < kRankRefreshWindow) rankPeriod_ = left > kSecondsPerMinute ? kRankPeriod : kLastMinuteRankPeriod;
    if (rankPeriod_ > 0 && rankTicks_ % rankPeriod_ == 0) refreshRankView(type);
}

void ActivityTimers::refreshRankView(int type) {
    requestRanking(type, {.onlySend = true});
}

void ActivityTimers::requestRanking(int type, const SendOptions& options) {
    const std::optional<int> rankType = rankTypeOf(type);
    if (!rankType) return;
    pb::DceRankList request;
    request.set_type(*rankType);
    sendRequest(request, options);
}

}  // namespace zorvy
