#include "protocol/gold_island.pb.h"
#include "protocol/guild_war.pb.h"
#include "protocol/ranking.pb.h"
#include "tests/sandbox/SandboxTest.h"
#include "tools/sandbox/features/Guild.h"
#include "tools/sandbox/features/Player.h"

namespace zorvy::sandbox {
namespace {

using RivalsTest = SandboxTest;

TEST_F(RivalsTest, ARankingShowsThePlayerAtThePlaceThatItNames) {
    start(PlayerKind::Veteran);
    for (const char* type : {"type: 1", "type: 5", "type: 7"}) {
        request("DceRankList", type);
        const pb::DseRankList& ranking = last<pb::DseRankList>();
        ASSERT_GT(ranking.rank(), 0) << type;
        EXPECT_EQ(ranking.data().list(ranking.rank() - 1).uid(), playerUid()) << type;
    }
}

TEST_F(RivalsTest, AVeteransGuildIsAtWarAndOnlyTheOwnCampsCanBeJoined) {
    start(PlayerKind::Veteran);
    EXPECT_EQ(last<pb::DseGuildData>().membercount(), last<pb::DseGuildMemberList>().memberlist_size());
    EXPECT_EQ(last<pb::DseGuildBattleData>().guilddata().guildid(), last<pb::DseGuildData>().id());

    player().set_guildid("0");
    request("DceGuildApply", R"(uid: "10002")");
    EXPECT_FALSE(isInGuild());
    request("DceGuildApply", R"(uid: "10001")");
    EXPECT_EQ(last<pb::DseGuildData>().id(), "10001");
}

TEST_F(RivalsTest, TheTrueCountOfMiningOrdersFollowsTheReply) {
    start(PlayerKind::Veteran);
    player().set_mineral(3);
    clock.advance(2700);
    request("DceUpdateMineral");
    EXPECT_EQ(receivedNames().front(), "DseUpdateMineral");
    EXPECT_EQ(last<pb::DseUpdateMineralData>().mineraltimes(), 4);
}

// The client counts a true answer in itself: a count pushed ahead of it would be counted twice.
TEST_F(RivalsTest, AMiningOrderComesOnlyWithTheAnswerToTheClientsAsking) {
    start(PlayerKind::Veteran);
    player().set_mineral(18);
    commit();
    clock.advance(2700 * 2);
    request("DceHeartbeat");
    for (const std::string& name : receivedNames()) {
        if (name == "DseUserData") EXPECT_EQ(last<pb::DseUserData>().mineral(), 18);
        EXPECT_NE(name, "DseUpdateMineralData");
    }

    request("DceUpdateMineral");
    EXPECT_TRUE(last<pb::DseUpdateMineral>().res());
    EXPECT_EQ(last<pb::DseUpdateMineralData>().mineraltimes(), 19);
    request("DceUpdateMineral");
    EXPECT_EQ(last<pb::DseUpdateMineralData>().mineraltimes(), 20);

    request("DceUpdateMineral");
    EXPECT_FALSE(last<pb::DseUpdateMineral>().res());
    EXPECT_EQ(player().mineral(), 20);

    player().set_mineral(18);
    commit();
    clock.advance(2699);
    request("DceUpdateMineral");
    EXPECT_FALSE(last<pb::DseUpdateMineral>().res()) << "the next period is not over yet";
    EXPECT_EQ(player().mineral(), 18);
}

TEST_F(RivalsTest, MiningOrdersThatCameWhileThePlayerWasAwayAreCountedAtLogin) {
    start(PlayerKind::Veteran);
    player().set_mineral(15);
    commit();
    clock.advance(2700 * 3 + 100);
    start(PlayerKind::Veteran);
    EXPECT_EQ(last<pb::DseUpdateMineralData>().mineraltimes(), 18);
    EXPECT_EQ(last<pb::DseUserData>().mineral(), 18);
}

}  // namespace
}  // namespace zorvy::sandbox
