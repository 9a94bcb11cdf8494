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

}  // namespace
}  // namespace zorvy::sandbox
