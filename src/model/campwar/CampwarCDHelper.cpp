// The camp wars' weekly schedules and entry icons.

#include "model/campwar/CampwarCDHelper.h"

#include <fmt/format.h>

#include "core/Utils.h"
#include "core/events/AppEvents.h"
#include "core/events/MenuEvents.h"
#include "model/activity/ModeSchedule.h"
#include "model/arena/ContendData.h"
#include "model/campwar/CampWarRules.h"
#include "model/player/PlayerData.h"
#include "net/HeartBeatManager.h"
#include "protocol/func_switch.pb.h"

namespace zorvy {
namespace {

/// What the activity hub asks: the camp wars are built, and a tap enters the war while its window runs.
class CampWarModeSchedule : public ModeSchedule {
public:
    bool hasCampWar() const override { return true; }
    bool isCampWarRunning(bool crossServer) const override {
        return CampwarCDHelper::get().of(crossServer).getStartTime().first;
    }
};

// These days hold when the switch message has no record for the group, or one that names no days.
// They use the same 0 to 6 numbering as the server date's weekday.
std::set<int> defaultWeekdays(bool global) {
    return global ? std::set<int>{3, 6} : std::set<int>{0, 2, 5};
}

}  // namespace

CampWarSchedule::CampWarSchedule(bool global) : global_(global) {}

void CampWarSchedule::onSetData(const pb::DseFuncSwitch& switches) {
    const int group = global_ ? kCrossServerGroup : kOneServerGroup;
    const pb::FuncSwitchData* record = nullptr;
    for (const pb::FuncSwitchData& entry : switches.funcswitch()) {
        if (entry.group() == group) record = &entry;
    }
    // Without days only the weekdays are reset; the switch and the window keep their values. As
    // `enabled_` starts false, the gates stay shut until a record with days has switched the war
    // on.
    if (!record || !record->has_day()) {
        weekdays_ = defaultWeekdays(global_);
    } else {
        // A later record names the war days afresh.
        weekdays_.clear();
        for (int day : splitNumbers(record->day(), '|')) {
            if (day >= 0 && day <= 6) weekdays_.insert(day);
        }
        enabled_ = record->enable();
        const std::vector<int> window = splitNumbers(record->para(), '|');
        // "20|30|20|50" sets a window from 20:30 to 20:50. A shorter list, or a record that is
        // switched off, leaves the earlier window in place.
        if (enabled_ && window.size() >= 4) {
            startHour_ = window[0];
            startMinute_ = window[1];
            endHour_ = window[2];
            endMinute_ = window[3];
        }
    }
    if (!armed_) evaluate();
}

void CampWarSchedule::enterFromBackGround() {
    if (PlayerData::get().getGameIsStart()) evaluate();
}

std::int64_t CampWarSchedule::secondsTo(int hour, int minute) const {
    // Callers rely on a result that counts down to the given time today and is 0 or less once that
    // time has passed.
    return HeartBeatManager::get().getPeriodByData(fmt::format("{}|{}|00", hour, minute));
}

bool CampWarSchedule::passesGates() const {
    const PlayerData& player = PlayerData::get();
    const CampWarRules::Settings settings = CampWarRules::settings(global_);
    const int weekday = HeartBeatManager::get().GetSystemDate().weekday();
    return enabled_ && weekdays_.contains(weekday) && player.level >= settings.reqLevel &&
           player.getServerStartDays() >= settings.beginDay;
}

bool CampWarSchedule::isStart() const {
    if (!passesGates()) return false;
    // The time to the start is negative during the war, so one comparison covers both the lead and
    // the war itself. For a start at 20:30, 20:26 gives 240 and passes, while 20:24 gives 360 and
    // does not.
    return secondsTo(startHour_, startMinute_) <= kLeadTime && secondsTo(endHour_, endMinute_) > 0;
}

std::pair<bool, std::int64_t> CampWarSchedule::getStartTime() const {
    const std::int64_t start = secondsTo(startHour_, startMinute_);
    const std::int64_t end = secondsTo(endHour_, endMinute_);
    // With a window from 20:30 to 20:50, 20:00 gives (false, -1), 20:26 gives (false, 240), 20:40
    // gives (true, 600) and 20:50 gives (false, -1).
    if (start > kLeadTime) return {false, -1};
    if (start > 0) return {false, start};
    if (end > 0) return {true, end};
    return {false, -1};
}

void CampWarSchedule::evaluate() {
    if (!passesGates()) return;
    const std::int64_t start = secondsTo(startHour_, startMinute_);
    if (secondsTo(endHour_, endMinute_) <= 0) return;
    // Raising at once leaves `armed_` false, so a later switch record evaluates again and may post
    // the icon event again.
    if (start <= kLeadTime) return raiseIcon();
    armed_ = true;
    // At 19:30 a start at 20:30 is 3600 seconds away, so the alarm is set for 3300 seconds and
    // fires at 20:25.
    countdown_.set(static_cast<double>(start - kLeadTime), [this] { raiseIcon(); });
}

void CampWarSchedule::raiseIcon() {
    if (!global_) {
        iconRaised_ = true;
        return postEvent(event::Campwar_Icon_Show{});
    }
    // This is asked when the icon is due, not when the countdown is set. If the answer is no,
    // `iconRaised_` stays false, and a later evaluation may still raise it.
    if (!ContendData::isGlobalCampWarOpen()) return;
    iconRaised_ = true;
    postEvent(event::GlobalCampwar_Icon_Show{});
}

void CampwarCDHelper::init() {
    registerEventListener<event::FunctionSwitch>([this](const event::FunctionSwitch& news) {
        if (!news.switches) return;
        oneServer_.onSetData(*news.switches);
        crossServer_.onSetData(*news.switches);
    });
    registerEventListener<event::enterGameFromeBackGround>([this] {
        oneServer_.enterFromBackGround();
        crossServer_.enterFromBackGround();
    });
    Run::current().provide<ModeSchedule>(std::make_unique<CampWarModeSchedule>());
}

}  // namespace zorvy
