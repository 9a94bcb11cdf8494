/*
 * Drives the daily missions and achievements with server records and game events, and checks the
 * progress shown, the menu dot, the redraws and the requests sent. Local events only advance a
 * count; reaching a goal leads to a request, or to a redraw while the mission screen is open.
 */
#include "model/player/TaskData.h"

#include "core/Time.h"
#include "core/events/FleetEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/events/ShopEvents.h"
#include "model/player/AreaLinks.h"
#include "protocol/task.pb.h"
#include "tables/TaskTables.h"
#include "tests/support/ModelTest.h"

namespace zorvy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TaskDataTest : public ModelTest {
protected:
    TaskDataTest() {
        tasks.init();
        player.level = 16;
    }

    // Groups from separate pushes accumulate in the model, so a test can build its list one at a
    // time.
    void pushGroup(AchieveGroup group, int taskid, int param) {
        server.push<pb::DseAchievementData>(fmt::format("achievementlist {{ groupid: {} taskid: {} param: {} }}",
                                                        static_cast<int>(group), taskid, param));
    }

    void pushGroupsUpTo(int last) {
        pb::DseAchievementData list;
        for (int group = 1; group <= last; ++group) list.add_achievementlist()->set_groupid(group);
        server.push(list);
    }

    // Returns -1 for a group that is not listed, so that a missing record cannot pass for a
    // progress of 0.
    int progressOf(AchieveGroup group) const {
        const auto shown = tasks.getCurrentAchieveData();
        const auto record = std::ranges::find(shown, group, &TaskData::Achievement::groupid);
        return record == shown.end() ? -1 : record->param;
    }

    TaskData& tasks = TaskData::get();
};

TEST_F(TaskDataTest, TheDotShowsADueChestOrAFinishedMissionAtThePlayersLevel) {
    // The higher activity of 59 stays dark because its reward mark is 2, not 1. Mission 2 is
    // finished at 2 times but not open at the fixture's level 16; the same count lights the dot at
    // level 20 further down.
    const std::pair<const char*, bool> cases[] = {
        {"activeness: 45 activenessreward: 1", true},   {"activeness: 59 activenessreward: 2", false},
        {"dailymissionlist { id: 4 times: 1 }", true},  {"dailymissionlist { id: 4 times: 1 reward: true }", false},
        {"dailymissionlist { id: 2 times: 2 }", false},
    };
    for (const auto& [daily, lit] : cases) {
        server.push<pb::DseDailyMissionData>(daily);
        EXPECT_EQ(dots.take(MenuNotice::dailymission), lit) << daily;
    }
}

TEST_F(TaskDataTest, FinishingAMissionAsksTheServerOnce) {
    server.push<pb::DseDailyMissionData>("dailymissionlist { id: 1 times: 7 } dailymissionlist { id: 2 }");
    tasks.changeMissionData(DailyMission::EliteStage, 2);
    tasks.changeMissionData(DailyMission::Arena, 1);
    // 7 and 2 make 9, one short of the goal of 10, so nothing is asked yet.
    tasks.changeMissionData(DailyMission::NormalStage, 2);
    EXPECT_THAT(server.sentNames(), IsEmpty());
    EXPECT_EQ(tasks.getNewTaskData()->id, 1);

    // Added to 9 this would overflow an int; the count stops at 10 instead. Reaching the goal
    // sends one request, and the further 1 sends none.
    tasks.changeMissionData(DailyMission::NormalStage, 2147483647);
    tasks.changeMissionData(DailyMission::NormalStage, 1);
    EXPECT_THAT(server.sentNames(), ElementsAre("DceDailyMissionData"));
    EXPECT_EQ(tasks.getMissionState(1).times, 10);
    EXPECT_EQ(tasks.getNewTaskData()->id, 4);
    EXPECT_FALSE(tasks.bTaskCanGet);
}

TEST_F(TaskDataTest, TheOpenMissionScreenShowsACountAtOnceAndAsksNothing) {
    Heard<event::TaskViewData> redraws;
    player.level = 20;
    server.push<pb::DseDailyMissionData>("dailymissionlist { id: 2 } dailymissionlist { id: 4 times: 1 reward: true }");
    EXPECT_EQ(dots.take(MenuNotice::dailymission), false);
    tasks._bOpenUI = true;

    tasks.changeMissionData(DailyMission::EliteStage, 1);
    EXPECT_EQ(redraws.size(), 2u);
    EXPECT_EQ(dots.take(MenuNotice::dailymission), false);
    // With the screen open, reaching 2 lights the dot without a request, and these two changes
    // together bring a single redraw.
    tasks.changeMissionData(DailyMission::EliteStage, 1);
    tasks.changeMissionData(DailyMission::Arena, 1);
    EXPECT_EQ(redraws.size(), 3u);
    EXPECT_EQ(tasks.getMissionState(2).times, 2);
    EXPECT_EQ(dots.take(MenuNotice::dailymission), true);
    EXPECT_THAT(server.sentNames(), IsEmpty());
}

TEST_F(TaskDataTest, TheMissionScreenAsksOnceADay) {
    Heard<event::TaskViewData> redraws;
    // The waits add up, so the calls come at 0, 5, 3605 and 90005 seconds. The first and the last
    // ask the server; the two between redraw instead.
    for (const int wait : {0, 5, 3600, kSecondsPerDay}) {
        skip(wait);
        tasks.reqDailyMissionData();
    }
    EXPECT_EQ(server.sent<pb::DceDailyMissionData>().size(), 2u);
    EXPECT_EQ(redraws.size(), 2u);
}

TEST_F(TaskDataTest, AchievementsListTheClaimableFirstAndTheFinishedLast) {
    const auto levels = AchievementDataTemplate::where(&AchievementDataTemplate::groupid, 1);
    // Pushed first but listed last: the order comes from the state of each group, not from
    // arrival. The ID of the last row marks every step of the group as finished, hence a finish
    // number equal to the row count.
    pushGroup(AchieveGroup::Level, levels.back()->ID, 200);
    pushGroup(AchieveGroup::Power, 0, 1);
    pushGroup(AchieveGroup::VipLevel, 0, 1);
    pushGroup(AchieveGroup::Friends, 0, 0);
    pushGroup(static_cast<AchieveGroup>(999), 5, 5);

    std::vector<AchieveGroup> order;
    for (const TaskData::Achievement& record : tasks.getCurrentAchieveData()) order.push_back(record.groupid);
    EXPECT_THAT(order, ElementsAre(AchieveGroup::VipLevel, AchieveGroup::Power, AchieveGroup::Level));
    EXPECT_EQ(tasks.getFinishNum(), std::ssize(levels));
    EXPECT_TRUE(tasks.IsAchieveIdFinished(AchieveGroup::VipLevel));
    EXPECT_EQ(dots.take(MenuNotice::dailymission), true);
}

TEST_F(TaskDataTest, CountingStartsWithAFullListAndLeavesTheGoalToTheServer) {
    pushGroupsUpTo(19);
    postEvent(event::GoldSupplyNormal{});
    EXPECT_EQ(progressOf(AchieveGroup::GoldSupplies), 0);

    pushGroupsUpTo(20);
    // A repeated list must not start the counting twice, or the supplies below would count double.
    pushGroupsUpTo(20);
    for (int supply = 0; supply < 5; ++supply) postEvent(event::GoldSupplyNormal{});
    // The fifth supply would reach the goal, so progress is held at 4 and the server is asked once
    // instead.
    EXPECT_EQ(progressOf(AchieveGroup::GoldSupplies), 4);
    EXPECT_THAT(server.sentNames(), ElementsAre("DceAchievementData"));
    EXPECT_FALSE(tasks.bAchieveMentCanGet);
}

TEST_F(TaskDataTest, TheTeamCountsOnlyShipsThatMeetTheCurrentGoal) {
    struct Fleet : FleetLink {
        std::vector<TeamSlot> battleTeam() const override {
            return {{.ship = {{.quality = 3, .level = 15, .skillIds = {10110, 10110, 10110}}}, .captainQuality = 3},
                    {.ship = {{.quality = 5, .level = 14, .skillIds = {10110, 10101, 10110}}}},
                    {.captainQuality = 5}};
        }
    };
    // Has to be in place before the event, whose recount reads the team through this link.
    run.provide<FleetLink>(std::make_unique<Fleet>());
    player.level = 40;
    pushGroupsUpTo(35);
    postEvent(event::changeBattleTank{});

    EXPECT_EQ(progressOf(AchieveGroup::TankLevels), 1);
    EXPECT_EQ(progressOf(AchieveGroup::Captains), 1);
    EXPECT_THAT(server.sentNames(), IsEmpty());
}

}  // namespace
}  // namespace zorvy
