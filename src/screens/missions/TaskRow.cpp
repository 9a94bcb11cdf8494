/*
 * Turns daily missions and achievements into TaskRow values that one list can show. Each public
 * function walks its source and hands the entries to the matching toRow, which works out texts,
 * progress and state and packs a prepared request into the claim callback. For daily missions,
 * wayTo also supplies the go callback, and dailyRows reads an empty one as a sign that the player
 * has nowhere to work on the mission.
 */
#include "screens/missions/TaskRow.h"

#include <algorithm>

#include "core/Lang.h"
#include "core/events/MenuEvents.h"
#include "model/modes/PveData.h"
#include "protocol/task.pb.h"
#include "routes/CampaignRoutes.h"
#include "routes/MenuDirectory.h"
#include "routes/OpenIfBuilt.h"
#include "tables/RewardTables.h"
#include "tables/TaskTables.h"

namespace zorvy {
namespace {

// Expedition has no case here because wayTo answers it first. The EliteStage case serves only
// until an elite stage is on record.
MenuJump placeOf(DailyMission mission) {
    switch (mission) {
        case DailyMission::NormalStage: return MenuJump::CampaignNorList;
        case DailyMission::EliteStage: return MenuJump::CampaignAdv;
        case DailyMission::Robbery: return MenuJump::Fight2;
        case DailyMission::Arena: return MenuJump::Fight11;
        case DailyMission::GoldStage: return MenuJump::Contend1;
        case DailyMission::TechStage: return MenuJump::Contend2;
        case DailyMission::GuardReset: return MenuJump::Contend3;
        case DailyMission::BuyOil: return MenuJump::OilSupply;
        case DailyMission::TankTrain: return MenuJump::TankTrain1;
        case DailyMission::GuildDonation: return MenuJump::GuildCost;
        case DailyMission::GiveToken: return MenuJump::FriendRob;
        case DailyMission::MedalExplore: return MenuJump::MedalFight;
        case DailyMission::MineRobbery: return MenuJump::MineData;
        case DailyMission::Quiz: return MenuJump::Contend4;
        default: return MenuJump::None;
    }
}

// The special cases must come before the table lookup. An empty function, returned when the
// directory lacks the place, tests as false, and callers rely on that.
std::function<void()> wayTo(DailyMission mission) {
    if (mission == DailyMission::Expedition) return [] { postEvent(event::MenuOpt_OpenView{MenuView::expedition}); };
    // A stage that has been won is the surest way to a victory.
    if (mission == DailyMission::EliteStage && PveData::get()._lastHardid > kNoEliteStage) {
        return [] { openIfBuilt(route::LastEliteStage{}); };
    }
    const MenuJump place = placeOf(mission);
    if (!MenuDirectory::get().exists(place)) return {};
    return [place] { postEvent(event::MenuOpt_JumpView{place}); };
}

TaskRow toRow(const DailyMissionTemplate& mission) {
    using State = TaskRow::State;
    const TaskData::MissionState done = TaskData::get().getMissionState(mission.id);
    pb::DceDailyMission request;
    request.set_id(mission.id);
    // The reward flag is tested first because a claimed mission has usually reached its count too.
    // With a count of 3, two times is Open, three is Claimable, and three with the reward taken is
    // Finished.
    return {.icon = mission.pictures,
            .title = mission.taskname,
            .goal = formatLang(mission.task, mission.count),
            .progress = {done.times, mission.count},
            .state = done.reward                   ? State::Finished
                     : done.times >= mission.count ? State::Claimable
                                                   : State::Open,
            .rewards = giftRewards(mission.giftid),
            .activeness = mission.activeness,
            .go = wayTo(DailyMission{mission.id}),
            .claim = [request] { sendRequest(request); }};
}

// record.row is dereferenced without a test, so the caller has to skip records that have none.
// With go left out, an achievement offers no way to a place.
TaskRow toRow(const TaskData::Achievement& record) {
    const AchievementDataTemplate& row = *record.row;
    pb::DceGetAchievement request;
    request.set_groupid(row.groupid);
    request.set_taskid(row.ID);
    return {.icon = row.pictures,
            .title = row.taskname,
            .goal = formatLang(row.task_des, row.selectpara == 2 ? row.para2 : row.para1),
            .progress = TaskData::getprogress(record),
            .state = record.state,
            .rewards = achievementRewards(row.gift),
            .claim = [request] { sendRequest(request); }};
}

}  // namespace

std::vector<TaskRow> dailyRows() {
    std::vector<TaskRow> rows;
    for (const DailyMissionTemplate& mission : DailyMissionTemplate::all()) {
        if (TaskData::isOpen(mission)) rows.push_back(toRow(mission));
    }
    // Only open missions without a way are dropped; a claimable one stays, so that its reward can
    // still be fetched.
    std::erase_if(rows, [](const TaskRow& row) { return row.state == TaskRow::State::Open && !row.go; });
    // Sorts by the numeric order of State, so rearranging that enum rearranges the list. Rows of
    // equal state keep their table order.
    std::ranges::stable_sort(rows, {}, &TaskRow::state);
    return rows;
}

std::vector<TaskRow> achievementRows() {
    std::vector<TaskRow> rows;
    for (const TaskData::Achievement& record : TaskData::get().getCurrentAchieveData()) {
        if (record.row) rows.push_back(toRow(record));
    }
    return rows;
}

}  // namespace zorvy
