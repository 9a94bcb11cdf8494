#include <functional>

#include "protocol/expedition.pb.h"
#include "protocol/gold_island.pb.h"
#include "protocol/guild.pb.h"
#include "protocol/supply.pb.h"
#include "protocol/task.pb.h"
#include "tables/TaskKinds.h"
#include "tables/TaskTables.h"
#include "tests/sandbox/SandboxTest.h"

namespace zorvy::sandbox {
namespace {

class DailyMissionsTest : public SandboxTest {
protected:
    /// The day's count of the mission, as the client learns it when it asks.
    int timesOf(DailyMission mission) {
        request("DceDailyMissionData");
        for (const pb::DailyMissionData& record : last<pb::DseDailyMissionData>().dailymissionlist()) {
            if (record.id() == static_cast<int>(mission)) return record.times();
        }
        return -1;
    }
};

// When its own count reaches the goal the client asks for the day's state, which must hold the deeds as well.
TEST_F(DailyMissionsTest, EveryDeedOfAMissionIsCountedByTheServerToo) {
    start(PlayerKind::Veteran);
    const auto expedition = [this] {
        request("DceExpeditionEnemyData", "index: 1");
        const std::string uid = last<pb::DseExpeditionEnemyData>().enemylist(2).enemyinfo().uid();
        request("DceExpeditionAttack", fmt::format(R"(index: 1 difficult: 3 defuid: "{}")", uid));
    };
    const std::pair<DailyMission, std::function<void()>> deeds[] = {
        {DailyMission::GuildDonation, [this] { request("DceGuildDonate", "type: 1"); }},
        {DailyMission::MedalExplore, [this] { request("DceMedal", "type: 1"); }},
        {DailyMission::MineRobbery, [this] { request("DceRobMineral", "index: 1"); }},
        {DailyMission::Expedition, expedition},
    };
    for (const auto& [mission, deed] : deeds) {
        deed();
        EXPECT_EQ(timesOf(mission), 1) << static_cast<int>(mission);
    }
}

TEST_F(DailyMissionsTest, OnlyAWonRobberyOfTheOwnerCountsForTheGoldIsland) {
    start(PlayerKind::Veteran);
    request("DceRobMineral", "index: 1 assist: true");
    ASSERT_GT(last<pb::DseRobMineral>().star(), 0);
    EXPECT_EQ(timesOf(DailyMission::MineRobbery), 0);
}

// The client counts a deed from its reply; a push of the missions before it would have it counted twice.
TEST_F(DailyMissionsTest, TheDayIsListedWholeAndPushedAfterAClaimButNotAfterADeedThatTheClientCounts) {
    start(PlayerKind::Veteran);
    request("DceDailyMissionData");
    EXPECT_EQ(last<pb::DseDailyMissionData>().dailymissionlist_size(), DailyMissionTemplate::rowCount());

    request("DceGuildDonate", "type: 1");
    EXPECT_EQ(last<pb::DseGuildDonate>().res(), kDone);
    EXPECT_THAT(receivedNames(), testing::Not(testing::Contains("DseDailyMissionData")));

    request("DceDailyMission", "id: 10");
    EXPECT_EQ(last<pb::DseDailyMission>().res(), kDone);
    EXPECT_EQ(last<pb::DseDailyMissionData>().activeness(), 15);
    // The supply of oil is counted by the server alone.
    request("DceOilSupply");
    EXPECT_THAT(receivedNames(), testing::Contains("DseDailyMissionData"));
}

}  // namespace
}  // namespace zorvy::sandbox
