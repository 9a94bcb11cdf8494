// The daily missions.
#include "model/player/TaskData.h"

#include <algorithm>

#include "core/Time.h"
#include "core/Utils.h"
#include "core/events/MenuEvents.h"
#include "core/events/PlayerEvents.h"
#include "model/player/PlayerData.h"
#include "protocol/task.pb.h"
#include "tables/TaskTables.h"

namespace zorvy {

void TaskData::init() {
    registerNetListener(&TaskData::onDseDailyMissionData);
    registerNetListener(&TaskData::onDseAchievementData);
}

void TaskData::reqDailyMissionData(bool force) {
    if (force) return sendRequest(pb::DceDailyMissionData{});

    // The state pushed at login serves the first call.
    if (dailyBoundary_ == 0) dailyBoundary_ = Time::getTime();
    // The first call sets the boundary to the present, so it ends here with only a redraw. If that
    // was at 1000, a call at 1001 is still served locally, and one at 1002 asks the server.
    if (Time::getTime() <= dailyBoundary_ + 1) return postEvent(event::TaskViewData{});

    // Moved before the reply arrives, so further calls do not ask again meanwhile. A forced
    // request leaves it alone.
    dailyBoundary_ = Time::getNewDayCriticalSec();
    sendRequest(pb::DceDailyMissionData{});
}

void TaskData::checkTask() {
    const auto chestIsDue = [this](const ActivenessRewardTemplate& chest) {
        // Chests are compared by id with the highest one claimed: with chest 1 claimed, chest 2 is
        // due once its activeness is reached.
        return chest.activeness <= activeness && chest.id > activenessreward;
    };
    const auto missionIsDue = [this](const DailyMissionTemplate& mission) {
        const MissionState state = getMissionState(mission.id);
        return isOpen(mission) && !state.reward && state.times >= mission.count;
    };
    bTaskCanGet = std::ranges::any_of(ActivenessRewardTemplate::all(), chestIsDue) ||
                  std::ranges::any_of(DailyMissionTemplate::all(), missionIsDue);
    updateRedDot();
}

void TaskData::changeMissionData(DailyMission id, int times) {
    const DailyMissionTemplate* mission = DailyMissionTemplate::find(static_cast<int>(id));
    // Only missions that the server has listed are counted, so the lookup below never creates an
    // entry.
    if (!mission || !isOpen(*mission) || !missions_.contains(mission->id)) return;
    MissionState& state = missions_[mission->id];
    if (state.reward) return;

    const int before = state.times;
    // Capped at the goal: 8 of 10 plus 5 gives 10.
    state.times = std::min(saturate(static_cast<double>(state.times) + times), mission->count);
    // A mission already at its goal stops here, so further actions cause no more redraws or
    // requests.
    if (state.times == before) return;
    // The open mission screen shows the count at once, and lets the mission be claimed; otherwise the server's state
    // is asked for when the goal is reached.
    if (_bOpenUI) {
        checkTask();
        postEvent(event::TaskViewData{});
    } else if (before < mission->count && state.times == mission->count) {
        reqDailyMissionData(true);
    }
}

TaskData::MissionState TaskData::getMissionState(int id) const {
    // Looks up without inserting, since changeMissionData takes an entry's presence to mean that
    // the server sent the mission.
    const auto found = missions_.find(id);
    return found == missions_.end() ? MissionState{} : found->second;
}

bool TaskData::isOpen(const DailyMissionTemplate& mission) {
    return mission.levellimit <= PlayerData::get().level &&
           (mission.openday == DailyMissionTemplate::kEveryDay || mission.openday == Time::getWeekday());
}

const DailyMissionTemplate* TaskData::getNewTaskData() const {
    for (const DailyMissionTemplate& mission : DailyMissionTemplate::all()) {
        const MissionState state = getMissionState(mission.id);
        if (isOpen(mission) && !state.reward && state.times < mission.count) return &mission;
    }
    return nullptr;
}

void TaskData::onDseDailyMissionData(const pb::DseDailyMissionData& daily) {
    activeness = daily.activeness();
    lastactiveness = daily.lastactiveness();
    activenessreward = daily.activenessreward();
    // The server's list replaces the local counts entirely; missions that it omits read as zero
    // and unclaimed.
    missions_.clear();
    for (const pb::DailyMissionData& mission : daily.dailymissionlist()) {
        missions_[mission.id()] = {mission.times(), mission.reward()};
    }
    // Runs before the event, so the screen redraws with the claimable flag up to date.
    checkTask();
    postEvent(event::TaskViewData{});
}

void TaskData::updateRedDot() const {
    // Daily missions and achievements share one red dot, so both flags are read: clearing one must
    // not hide the other.
    postEvent(event::Notice_MainUI_Update{MenuNotice::dailymission, bTaskCanGet || bAchieveMentCanGet});
}

}  // namespace zorvy
