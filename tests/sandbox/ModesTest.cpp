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
    const auto win = [this](int stageId) {
        request("DceBattleStart", fmt::format(R"(type: 1 targetID: "{}")", stageId));
        EXPECT_GT(last<pb::DseBattleStart>().star(), 0) << stageId;
    };
    for (int stage = 1; stage <= 6; ++stage) {
        win(normalStageId(10, 1, stage));
        EXPECT_EQ(player().level(), stage);
    }
    EXPECT_GE(holding(RewardKind::Part, 1201), 1);
    EXPECT_GE(holding(RewardKind::Technology), 60);

    for (int stage = 1; stage <= 4; ++stage) win(normalStageId(10, 2, stage));
    EXPECT_EQ(player().level(), 8);
}

TEST_F(ModesTest, TheWorldBossKeepsItsHours) {
    start(PlayerKind::Veteran);
    for (const auto& [time, status] : {std::pair{"20:54", 0}, {"20:55", 1}, {"21:00", 2}, {"21:15", 0}}) {
        clock.setNow(*parseTime(std::string("2017-11-15 ") + time));
        request("DceWorldBossStatus");
        EXPECT_EQ(last<pb::DseWorldBossStatus>().status(), status) << time;
    }
}

}  // namespace
}  // namespace zorvy::sandbox
