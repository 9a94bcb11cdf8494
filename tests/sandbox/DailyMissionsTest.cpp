#include <functional>

#include "protocol/expedition.pb.h"
#include "protocol/gold_island.pb.h"
#include "protocol/task.pb.h"
#include "tables/TaskKinds.h"
#include "tests/sandbox/SandboxTest.h"

namespace zorvy::sandbox {
namespace {

class DailyMissionsTest : public SandboxTest {
protected:
    /// The day's count of the mission, as the last push of the daily state told it.
    int timesOf(DailyMission mission) const {
        for (const pb::DailyMissionData& record : last<pb::DseDailyMissionData>().dailymissionlist()) {
            if (record.id() == static_cast<int>(mission)) return record.times();
        }
        return 0;
    }
};

// The client counts these deeds only on a list that holds them, so the server's own count is what completes them.
TEST_F(DailyMissionsTest, TheDeedsThatTheClientCannotCountCompleteTheirMissions) {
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
    EXPECT_THAT(receivedNames(), testing::Not(testing::Contains("DseDailyMissionData")));
}

}  // namespace
}  // namespace zorvy::sandbox
