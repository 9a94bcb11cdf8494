/*
 * Checks the campaign's pace for a new player, the progress a veteran logs in with, and the hours
 * of the world boss. Victories are entered directly with winStage, without a fight, so only their
 * rewards and the record of progress are tested.
 */
#include "tools/sandbox/features/Campaign.h"

#include "protocol/world_boss.pb.h"
#include "tables/CampaignTables.h"
#include "tests/sandbox/SandboxTest.h"
#include "tools/sandbox/features/Player.h"

namespace zorvy::sandbox {
namespace {

using CampaignTest = SandboxTest;

TEST_F(CampaignTest, TheFirstVictoriesKeepPaceWithTheTutorial) {
    start(PlayerKind::New);
    for (int stage = 1; stage <= 6; ++stage) {
        winStage(StageKind::Normal, normalStageId(10, 1, stage), 3);
        EXPECT_EQ(player().level(), stage);
    }
    EXPECT_GE(holding(RewardKind::Part, 1201), 1);

    // Skips the six stages already won and takes the next 30 in table order. With 6 stages in the
    // first campaign and 10 in each of the next three, the 36th is 100410.
    for (const StageDataTemplate& stage : StageDataTemplate::all().subspan(6, 30)) {
        const int before = player().level();
        winStage(StageKind::Normal, stage.id, 3);
        EXPECT_LE(player().level(), before + 1);
    }
    EXPECT_GE(player().level(), 20);
    EXPECT_EQ(lastClearedStage(StageKind::Normal), 100410);
}

TEST_F(CampaignTest, AVeteranLogsInWithProgressAndIsAnsweredByKindOfStage) {
    start(PlayerKind::Veteran);
    EXPECT_EQ(last<pb::DseLastStageID>().laststageid(), 173006);
    EXPECT_EQ(last<pb::DseLastStageID>().stagedatalist(0).star(), 18);

    request("DceStageList", "campaignID: 0 type: 2");
    EXPECT_EQ(last<pb::DseStageList>().stage_size(), 26);
    request("DceStageList", "campaignID: 2 type: 1");
    EXPECT_EQ(last<pb::DseStageList>().stage_size(), 10);
}

TEST_F(CampaignTest, TheWorldBossKeepsItsHours) {
    start(PlayerKind::Veteran);
    // The times sit on the edges: a status begins at its own minute, and 21:15 is already closed.
    for (const auto& [time, status] : {std::pair{"20:54", 0}, {"20:55", 1}, {"21:00", 2}, {"21:15", 0}}) {
        clock.setNow(*parseTime(std::string("2017-11-15 ") + time));
        request("DceWorldBossStatus");
        EXPECT_EQ(last<pb::DseWorldBossStatus>().status(), status) << time;
    }
}

}  // namespace
}  // namespace zorvy::sandbox
