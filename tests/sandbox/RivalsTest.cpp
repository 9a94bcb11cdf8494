/*
 * Checks what a player meets of others: rankings, guilds, and the island with its mines and
 * robberies. The tests send requests to the sandbox server, but also write straight into the
 * player and the saved island data to reach a state quickly. Mining orders come with time, one for
 * every 2700 seconds, so those tests set a count, advance the clock and compare. Where the start
 * of a period matters, the count is committed before the clock moves.
 */
#include <fmt/format.h>

#include "protocol/gold_island.pb.h"
#include "protocol/guild_war.pb.h"
#include "protocol/ranking.pb.h"
#include "tables/PlunderTables.h"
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
        // A rank of 0 would make the index below negative, so the test stops here. Ranks count
        // from 1 and the list from 0.
        ASSERT_GT(ranking.rank(), 0) << type;
        EXPECT_EQ(ranking.data().list(ranking.rank() - 1).uid(), playerUid()) << type;
    }
}

TEST_F(RivalsTest, AVeteransGuildIsAtWarAndOnlyTheOwnCampsCanBeJoined) {
    start(PlayerKind::Veteran);
    // These messages come with the login; no request is needed for them.
    EXPECT_EQ(last<pb::DseGuildData>().membercount(), last<pb::DseGuildMemberList>().memberlist_size());
    EXPECT_EQ(last<pb::DseGuildBattleData>().guilddata().guildid(), last<pb::DseGuildData>().id());

    // Takes the player out of the guild without a request, so that both applications start from
    // outside.
    player().set_guildid("0");
    request("DceGuildApply", R"(uid: "10002")");
    EXPECT_FALSE(isInGuild());
    request("DceGuildApply", R"(uid: "10001")");
    EXPECT_EQ(last<pb::DseGuildData>().id(), "10001");
}

TEST_F(RivalsTest, TheTrueCountOfMiningOrdersFollowsTheReply) {
    start(PlayerKind::Veteran);
    player().set_mineral(3);
    // Exactly one period, which makes the 3 orders 4.
    clock.advance(2700);
    request("DceUpdateMineral");
    // The order of arrival is checked here: the answer first, then the count.
    EXPECT_EQ(receivedNames().front(), "DseUpdateMineral");
    EXPECT_EQ(last<pb::DseUpdateMineralData>().mineraltimes(), 4);
}

// The client counts a true answer in itself: a count pushed ahead of it would be counted twice.
TEST_F(RivalsTest, AMiningOrderComesOnlyWithTheAnswerToTheClientsAsking) {
    start(PlayerKind::Veteran);
    player().set_mineral(18);
    commit();
    // Two orders are due, but a heartbeat must not hand them out.
    clock.advance(2700 * 2);
    request("DceHeartbeat");
    for (const std::string& name : receivedNames()) {
        // The user data need not come at all; if it does, it must still tell the old count.
        if (name == "DseUserData") EXPECT_EQ(last<pb::DseUserData>().mineral(), 18);
        EXPECT_NE(name, "DseUpdateMineralData");
    }

    // Each asking brings one order, even with two due: 19, then 20.
    request("DceUpdateMineral");
    EXPECT_TRUE(last<pb::DseUpdateMineral>().res());
    EXPECT_EQ(last<pb::DseUpdateMineralData>().mineraltimes(), 19);
    request("DceUpdateMineral");
    EXPECT_EQ(last<pb::DseUpdateMineralData>().mineraltimes(), 20);

    // Both periods are used up, so the answer is false and the count stays.
    request("DceUpdateMineral");
    EXPECT_FALSE(last<pb::DseUpdateMineral>().res());
    EXPECT_EQ(player().mineral(), 20);

    player().set_mineral(18);
    commit();
    // One second short of a period.
    clock.advance(2699);
    request("DceUpdateMineral");
    EXPECT_FALSE(last<pb::DseUpdateMineral>().res()) << "the next period is not over yet";
    EXPECT_EQ(player().mineral(), 18);
}

TEST_F(RivalsTest, MiningOrdersThatCameWhileThePlayerWasAwayAreCountedAtLogin) {
    start(PlayerKind::Veteran);
    player().set_mineral(15);
    commit();
    // Three whole periods and 100 seconds: 15 + 3 = 18, and the rest brings nothing.
    clock.advance(2700 * 3 + 100);
    // The second start uses the same folder and clock, so it finds the saved player and the time
    // that has passed.
    start(PlayerKind::Veteran);
    EXPECT_EQ(last<pb::DseUpdateMineralData>().mineraltimes(), 18);
    EXPECT_EQ(last<pb::DseUserData>().mineral(), 18);
}

TEST_F(RivalsTest, TheIslandsDailyCountsStartAgainEachDay) {
    start(PlayerKind::Veteran);
    request("DceRecommandMineral");
    request("DceRecommandMineral");
    // Written directly in place of three robberies, to have something that the new day must clear.
    saved<pb::DseUpdateMineralData>().set_robnum(3);
    EXPECT_EQ(saved<pb::DseUpdateMineralData>().searchdata().searchtimes(), 2);
    clock.advance(24 * 3600);
    request("DceNewDay");
    // As the client sets them itself on the new day, before or after this package comes.
    EXPECT_EQ(saved<pb::DseUpdateMineralData>().searchdata().searchtimes(), 1) << "the price of the day's next search";
    EXPECT_EQ(saved<pb::DseUpdateMineralData>().assisttimes(), 1);
    EXPECT_EQ(saved<pb::DseUpdateMineralData>().robnum(), 0);
}

TEST_F(RivalsTest, AComputerOwnerOfAMineIsFoughtWithoutANameOfItsOwn) {
    start(PlayerKind::Veteran);
    // The row with the number of the target, to compare its power with that of the owner sent.
    const OreRobNPCDataTemplate& npc = *OreRobNPCDataTemplate::find(1);
    request("DceRobMineral", R"(targetid: "1" atkuid: "1" index: 3)");
    const pb::BattlePlayer& owner = last<pb::DseRobMineral>().dfd();
    EXPECT_FALSE(owner.has_name());
    EXPECT_EQ(owner.power(), npc.power);

    request("DceRobMineral", R"(targetid: "2000002" atkuid: "1" index: 1)");
    EXPECT_FALSE(last<pb::DseRobMineral>().dfd().name().empty()) << "a player keeps his name";
}

TEST_F(RivalsTest, ARobberyOnTheIslandCostsItsTokensAndAWonOneCounts) {
    start(PlayerKind::Veteran);
    request("DceRecommandMineral");
    // Looks the first found player up again at each use, so that every check sees what the last
    // request left in the saved data.
    const auto found = [] { return saved<pb::DseUpdateMineralData>().mutable_searchdata()->mutable_playerdata(0); };
    const std::string target = fmt::format(R"(targetid: "{}" atkuid: "1" index: 1)", found()->uid());

    request("DceRobMineral", target + " assist: true");
    // The prices below hold only after a victory over the assistant, so the test cannot go on
    // without it.
    ASSERT_GT(last<pb::DseRobMineral>().star(), 0);
    EXPECT_EQ(player().mineral(), 19) << "an assistant takes one";
    EXPECT_TRUE(found()->attackassist());
    request("DceRobMineral", target);
    // 20 orders at the start, less 1 for the assistant and 2 for the owner, leave 17.
    EXPECT_EQ(player().mineral(), 17) << "an owner whose assistant is beaten takes two";
    // Of the two fights only one is counted as a robbery.
    EXPECT_EQ(saved<pb::DseUpdateMineralData>().robnum(), 1);
    EXPECT_GT(found()->protectedtime(), clock.now());

    // With the assistant standing again the owner costs 3, one more than the player now has. The
    // refusal must take nothing.
    found()->set_attackassist(false);
    player().set_mineral(2);
    request("DceRobMineral", target);
    EXPECT_NE(last<pb::DseRobMineral>().res(), 0) << "an owner takes three";
    EXPECT_EQ(player().mineral(), 2);
}

}  // namespace
}  // namespace zorvy::sandbox
