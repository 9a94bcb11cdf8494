/*
 * Checks the pace of a new player's first campaign stages and the opening hours of the world boss.
 * The first test wins stages in order and reads the player's level, the second moves the clock
 * across each change of the boss's status and asks again.
 */
#include "protocol/battle.pb.h"
#include "protocol/world_boss.pb.h"
#include "tables/StageIds.h"
#include "tests/sandbox/SandboxTest.h"
#include "tools/sandbox/core/Holdings.h"
#include "tools/sandbox/features/Player.h"

namespace zorvy::sandbox {
namespace {

using ModesTest = SandboxTest;

TEST_F(ModesTest, TheFirstVictoriesKeepPaceWithTheTutorial) {
    start(PlayerKind::New);
    // A victory shows as at least one star; the stage is named when it fails.
    const auto win = [this](int stageId) {
        request("DceBattleStart", fmt::format(R"(type: 1 targetID: "{}")", stageId));
        EXPECT_GT(last<pb::DseBattleStart>().star(), 0) << stageId;
    };
    // The level must equal the stage just won: 1 after the first, 6 after the sixth.
    for (int stage = 1; stage <= 6; ++stage) {
        win(normalStageId(10, 1, stage));
        EXPECT_EQ(player().level(), stage);
    }
    EXPECT_GE(holding(RewardKind::Part, 1201), 1);
    EXPECT_GE(holding(RewardKind::Technology), 60);

    // Four more victories bring only two levels, from 6 to 8.
    for (int stage = 1; stage <= 4; ++stage) win(normalStageId(10, 2, stage));
    EXPECT_EQ(player().level(), 8);
}

// Its ranking tells only the damage dealt since it came up, and the hit points left are what that damage has left.
TEST_F(ModesTest, TheWorldBossKeepsItsHours) {
    start(PlayerKind::Veteran);
    struct Row {
        const char* time;
        int status;
        bool ranked;
    };
    // The rows sit on the changes: 20:54 is still closed and 20:55 is not. At 21:15 the status is
    // 0 again while the ranking stays.
    for (const auto& [time, status, ranked] : {Row{"20:54", 0, false}, Row{"20:55", 1, false}, Row{"21:00", 2, false},
                                               Row{"21:10", 2, true}, Row{"21:15", 0, true}}) {
        clock.setNow(*parseTime(std::string("2017-11-15 ") + time));
        request("DceWorldBossStatus");
        const pb::DseWorldBossStatus& boss = last<pb::DseWorldBossStatus>();
        EXPECT_EQ(boss.status(), status) << time;
        EXPECT_EQ(boss.player_size() > 0, ranked) << time;
        // Without a ranking the sum is 0, so the boss must then have all its hit points.
        std::int64_t dealt = 0;
        for (const pb::RankPlayer& entry : boss.player()) dealt += entry.damage();
        EXPECT_EQ(boss.bosshp(), boss.bosshpmax() - dealt) << time;
    }
}

}  // namespace
}  // namespace zorvy::sandbox
