/*
 * Plays the knockout contest and the world boss against a running sandbox server, with the clock
 * put at chosen times of one day. Each test starts a veteran, moves the clock, sends a request and
 * reads the newest reply of a kind. Prices and payouts are checked by reading a holding before the
 * request and comparing it afterwards. The clock has to be moved first, since the server answers
 * by the time at which a request reaches it.
 */
#include "protocol/battle.pb.h"
#include "protocol/contest.pb.h"
#include "protocol/world_boss.pb.h"
#include "tests/sandbox/SandboxTest.h"
#include "tools/sandbox/core/Holdings.h"
#include "tools/sandbox/features/Player.h"

namespace zorvy::sandbox {
namespace {

class KnockoutTest : public SandboxTest {
protected:
    // Takes "12:05" as well as "12:31:30", on one fixed day. The text must be one that parseTime
    // accepts, as its result is dereferenced at once.
    void at(const char* time) { clock.setNow(*parseTime(std::string("2017-11-15 ") + time)); }

    // The reply belongs to the fixture and is dropped by the next exchange, so a test that needs
    // it for longer must copy it.
    const pb::DseContestData& contest(int type) {
        request("DceContestData", fmt::format("type: {}", type));
        return last<pb::DseContestData>();
    }

    // Seats count from 1 while the list counts from 0: a player at index 29 has seat 30. 0 means
    // that the player has no seat.
    int ownSeat(const pb::DseContestData& data) {
        for (int seat = 0; seat < data.contestplayers_size(); ++seat) {
            if (data.contestplayers(seat).uid() == playerUid()) return seat + 1;
        }
        return 0;
    }
};

TEST_F(KnockoutTest, AFreeSeatIsTakenOnceAndTheCoolDownClearedForDiamonds) {
    start(PlayerKind::Veteran);
    at("12:05");
    ASSERT_EQ(contest(1).contestplayers_size(), 32);
    EXPECT_EQ(ownSeat(last<pb::DseContestData>()), 0);

    const std::int64_t gold = holding(RewardKind::Gold);
    request("DceBattleStart", R"(type: 9 targetID: "30")");
    // Taking a free seat needs no battle, so the reply is marked empty although the gold is
    // charged.
    EXPECT_TRUE(last<pb::DseBattleStart>().empty());
    EXPECT_LT(holding(RewardKind::Gold), gold);
    EXPECT_EQ(ownSeat(contest(1)), 30);

    request("DceBattleStart", R"(type: 9 targetID: "31")");
    EXPECT_NE(last<pb::DseBattleStart>().result(), 0) << "one seat a player";

    // Read only now, so that the difference of 10 is the price of clearing alone.
    const std::int64_t diamonds = holding(RewardKind::Diamond);
    request("DceClearContestCD");
    EXPECT_EQ(last<pb::DseClearContestCD>().res(), 0);
    EXPECT_EQ(holding(RewardKind::Diamond), diamonds - 10);
    EXPECT_EQ(contest(1).lastchallenge(), 0);
}

TEST_F(KnockoutTest, TheRoundsAreKnownStepByStepAndTheWholeBracketOutsideTheWindow) {
    start(PlayerKind::Veteran);
    // Moves the clock, asks for the bracket and counts the places that are filled. A uid of a
    // single character, such as "0", stands for a place without a player and adds nothing.
    const auto placesHeld = [this](const char* time) {
        at(time);
        int held = 0;
        for (const pb::ContestPlayerInfo& place : contest(2).contestplayers()) held += place.uid().size() > 1;
        return held;
    };
    // 24 seats of the cast; their winners of 16, 8, 4 and 2, and the champion.
    EXPECT_EQ(placesHeld("12:10"), 24);
    // 16 winners out of 24 players in 16 pairs mean that each pair sends one on: 8 pairs fought
    // and 8 had a single player who went on unopposed. The count is 40.
    EXPECT_EQ(placesHeld("12:31:30"), 24 + 16);
    // Two more rounds are known three minutes later: 40 + 8 + 4 = 52 places.
    EXPECT_EQ(placesHeld("12:34:30"), 24 + 16 + 8 + 4);
    EXPECT_EQ(placesHeld("12:39"), 24 + 16 + 8 + 4 + 2 + 1);
    // After the last round the count stays at 55 and does not fall back.
    EXPECT_EQ(placesHeld("13:00"), 24 + 16 + 8 + 4 + 2 + 1);
}

// A replay of the bracket shows its two, and the earlier place going on, once their round has been fought.
TEST_F(KnockoutTest, ABracketBattleIsReplayedBetweenItsTwoAsItWent) {
    start(PlayerKind::Veteran);
    at("12:31:30");
    // A copy, because the battle request below replaces the replies that a reference would point
    // into.
    const pb::DseContestData seats = contest(1);
    request("DceBattleStart", R"(type: 10 targetID: "1")");
    const pb::DseBattleStart& battle = last<pb::DseBattleStart>();
    ASSERT_EQ(battle.result(), 0);
    ASSERT_FALSE(battle.empty());
    EXPECT_EQ(battle.atkplayer().uid(), seats.contestplayers(0).uid());
    // Battle 1 is between the places at index 0 and 16, that is seats 1 and 17.
    EXPECT_EQ(battle.defplayer().uid(), seats.contestplayers(16).uid());
    EXPECT_TRUE(sailsInWhole(battle.atkplayer()));
    EXPECT_GT(battle.star(), 0);
    // The record comes in the same exchange as the start of the battle. Replaying it must agree
    // with the stars: an attacker who won has sunk the whole defending side.
    EXPECT_TRUE(sinksAll(last<pb::DseBattleInfo>().info(), battle.defplayer()));

    struct Case {
        const char* number;
        const char* why;
    };
    // A bracket number without a battle is no error: the result stays 0, but the reply is empty,
    // names no attacker and brings no record. The names cover the last exchange only, so the
    // record of battle 1 does not disturb the check.
    for (const Case& nothing : {Case{"8", "seat 30 is free"}, Case{"17", "the round of 16 is still to come"}}) {
        request("DceBattleStart", fmt::format(R"(type: 10 targetID: "{}")", nothing.number));
        EXPECT_EQ(last<pb::DseBattleStart>().result(), 0) << nothing.why;
        EXPECT_TRUE(last<pb::DseBattleStart>().empty()) << nothing.why;
        EXPECT_FALSE(last<pb::DseBattleStart>().has_atkplayer()) << nothing.why;
        EXPECT_THAT(receivedNames(), testing::Not(testing::Contains("DseBattleInfo"))) << nothing.why;
    }
}

TEST_F(KnockoutTest, ASupportOnlyInItsStepOnceForGoldAndPaidAfterTheFinal) {
    start(PlayerKind::Veteran);
    at("12:34:30");
    // Type 1 only asks for the counts, type 2 gives the support.
    request("DceChampionSupport", "type: 1");
    const pb::DseChampionSupport& counts = last<pb::DseChampionSupport>();
    ASSERT_EQ(counts.championsupport_size(), 4);
    // The uid and the number are taken out by value, since the next request ends the life of the
    // reply they come from.
    const std::string backed = counts.championsupport(0).supported().uid();
    const int before = counts.championsupport(0).supporternum();

    const std::int64_t gold = holding(RewardKind::Gold);
    request("DceChampionSupport", fmt::format(R"(type: 2 supported: "{}")", backed));
    EXPECT_EQ(last<pb::DseChampionSupport>().res(), 0);
    EXPECT_EQ(last<pb::DseChampionSupport>().supported(), backed);
    EXPECT_EQ(last<pb::DseChampionSupport>().championsupport(0).supporternum(), before + 1);
    EXPECT_LT(holding(RewardKind::Gold), gold);
    request("DceChampionSupport", fmt::format(R"(type: 2 supported: "{}")", backed));
    EXPECT_EQ(last<pb::DseChampionSupport>().res(), 3) << "already backed";

    // The same player is asked for again, yet the answer is now 5 and not 3: the time is checked
    // before the earlier support.
    at("12:38");
    request("DceChampionSupport", fmt::format(R"(type: 2 supported: "{}")", backed));
    EXPECT_EQ(last<pb::DseChampionSupport>().res(), 5) << "not the time";

    // Read before the clock passes the final, so that what the next request pays shows as a rise.
    const std::int64_t courage = holding(RewardKind::Courage);
    at("12:41");
    request("DceContestData", "type: 2");
    EXPECT_GT(holding(RewardKind::Courage), courage);
}

TEST_F(KnockoutTest, AWorldBossChallengeAddsItsDamageAndStartsTheCoolDown) {
    start(PlayerKind::Veteran);
    at("21:01");
    request("DceBattleStart", R"(type: 12 targetID: "0")");
    ASSERT_EQ(last<pb::DseBattleStart>().result(), 0);
    request("DceWorldBossJoiner");
    const pb::DseWorldBossJoiner& own = last<pb::DseWorldBossJoiner>();
    EXPECT_GT(own.damage(), 0);
    // The challenge time lies ahead of the clock: it is when the next challenge may begin.
    EXPECT_GT(own.challengetime(), now());
    EXPECT_GT(own.rank(), 0);

    // The clock has not moved since the first challenge, so only the paid revival below can open
    // the way to another.
    request("DceBattleStart", R"(type: 12 targetID: "0")");
    EXPECT_NE(last<pb::DseBattleStart>().result(), 0) << "cooling down";
    const std::int64_t diamonds = holding(RewardKind::Diamond);
    request("DceWorldBossRelive");
    EXPECT_EQ(last<pb::DseWorldBossRelive>().ret(), 0);
    EXPECT_EQ(holding(RewardKind::Diamond), diamonds - 50);
    request("DceBattleStart", R"(type: 12 targetID: "0")");
    EXPECT_EQ(last<pb::DseBattleStart>().result(), 0);

    request("DceWorldBossIntensify");
    request("DceWorldBossIntensify");
    request("DceWorldBossJoiner");
    // Each of the two requests adds one step.
    EXPECT_EQ(last<pb::DseWorldBossJoiner>().intensify(), 2);
    request("DceWorldBossAuto", "autos: true");
    EXPECT_EQ(last<pb::DseWorldBossAuto>().ret(), 0);
    // Asking again for what is already on is refused with a code of its own.
    request("DceWorldBossAuto", "autos: true");
    EXPECT_EQ(last<pb::DseWorldBossAuto>().ret(), 9);
}

}  // namespace
}  // namespace zorvy::sandbox
