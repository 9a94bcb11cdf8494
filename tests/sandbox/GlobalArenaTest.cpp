/*
 * Drives the sandbox's global arena by sending requests and checking the replies, the result codes
 * and the state they leave behind. The fixture starts a veteran before each test. Its helpers send
 * requests of their own: record() re-reads the arena state, holderOf() looks up an opponent and
 * attack() challenges one, so a test copies out whatever it needs later before calling the next.
 * The mining, the Sunday worship and the replay list depend on the clock, which the tests advance
 * by hand.
 */
#include <fmt/format.h>

#include "protocol/global_arena.pb.h"
#include "protocol/mail.pb.h"
#include "protocol/replay.pb.h"
#include "tests/sandbox/SandboxTest.h"
#include "tools/sandbox/Feature.h"

namespace zorvy::sandbox {
namespace {

class GlobalArenaTest : public SandboxTest {
protected:
    void SetUp() override { start(PlayerKind::Veteran); }

    pb::DseGlobalArenaData record() {
        request("DceGlobalArenaData");
        return last<pb::DseGlobalArenaData>();
    }

    /// The holder of the place, as the visit's ladder names it.
    pb::GlobalArenaPlayerData holderOf(int place) {
        request("DceEnterGlobalArena");
        for (const pb::GlobalArenaPlayerData& entry : last<pb::DseGlobalArenaEnemyList>().enemylist()) {
            if (entry.graderank() == place) return entry;
        }
        // ADD_FAILURE is used because the ASSERT macros need a function that returns void. The
        // test is marked as failed but runs on with an empty entry.
        ADD_FAILURE() << "no holder of place " << place;
        return {};
    }

    void attack(const pb::GlobalArenaPlayerData& target) {
        request("DceGlobalArenaAttack", fmt::format(R"(gradeid: {} graderank: {} uid: "{}")", target.gradeid(),
                                                    target.graderank(), target.uid()));
    }
};

TEST_F(GlobalArenaTest, AWonChallengeTakesThePlaceCoolsDownAndIsReported) {
    const pb::GlobalArenaPlayerData target = holderOf(38);
    attack(target);
    const pb::DseGlobalArenaAttack& reply = last<pb::DseGlobalArenaAttack>();
    ASSERT_EQ(reply.res(), 0);
    ASSERT_TRUE(reply.win());
    EXPECT_EQ(reply.graderank(), 38);
    EXPECT_TRUE(sailsInWhole(reply.battlestart().atkplayer()));
    EXPECT_TRUE(sailsInWhole(reply.battlestart().defplayer()));
    const pb::DseAddMail& report = last<pb::DseAddMail>();
    EXPECT_EQ(report.type(), 3);
    EXPECT_EQ(report.mail().paramlist(0), "1");
    EXPECT_EQ(report.mail().paramlist(4), target.uid());

    const pb::DseGlobalArenaData after = record();
    EXPECT_EQ(after.graderank(), 38);
    // attackenable() is true while the cooldown runs and the next attack is refused with 4; after
    // the type 2 purchase it reads false.
    EXPECT_TRUE(after.attackenable());
    EXPECT_GT(after.attackcd(), 0);
    attack(holderOf(37));
    EXPECT_EQ(last<pb::DseGlobalArenaAttack>().res(), 4);

    request("DceGlobalArenaBuy", "type: 2");
    EXPECT_EQ(last<pb::DseGlobalArenaBuy>().res(), 0);
    EXPECT_FALSE(record().attackenable());
}

TEST_F(GlobalArenaTest, AStaleOpponentOrPlaceIsRefused) {
    // One field is altered at a time: first a foreign uid on place 40, then the right uid on place
    // 42. Either mismatch gives 9, so both have to agree.
    pb::GlobalArenaPlayerData target = holderOf(40);
    target.set_uid("2100000999");
    attack(target);
    EXPECT_EQ(last<pb::DseGlobalArenaAttack>().res(), 9);
    target = holderOf(40);
    target.set_graderank(42);
    attack(target);
    EXPECT_EQ(last<pb::DseGlobalArenaAttack>().res(), 9);
}

TEST_F(GlobalArenaTest, BoughtAttemptsAndRefreshesCountAgainstTheirLimits) {
    const int left = record().attacktime();
    request("DceGlobalArenaBuy", "type: 1");
    EXPECT_EQ(last<pb::DseGlobalArenaBuy>().res(), 0);
    EXPECT_EQ(record().attacktime(), left + 1);
    EXPECT_EQ(record().attackcostnum(), 1);

    const int free = record().flushtime();
    // Free refreshes are used up first, although each request says iscost. If there were 3, three
    // requests would bring flushtime to 0 with flushcostnum still 0, and the fourth would raise it
    // to 1.
    for (int use = 0; use < free; ++use) request("DceGlobalArenaEnemyList", "iscost: true");
    EXPECT_EQ(record().flushtime(), 0);
    EXPECT_EQ(record().flushcostnum(), 0);
    request("DceGlobalArenaEnemyList", "iscost: true");
    EXPECT_EQ(last<pb::DseGlobalArenaEnemyList>().res(), 0);
    EXPECT_EQ(record().flushcostnum(), 1);
}

TEST_F(GlobalArenaTest, APromotionOffersThreeOpponentsOneReplyEachAndAWinMovesUpAGrade) {
    request("DceGlobalArenaChallengeData", "type: 2");
    EXPECT_EQ(last<pb::DseGlobalArenaChallengeData>().res(), 9);  // the veteran's 42nd place is too low

    saved<pb::DseGlobalArenaData>().set_graderank(12);
    commit();
    // Without a tagid one request yields three replies, ending with tag 3; with a tagid it yields
    // just one. The count below drops to 1 because names from earlier requests are not counted
    // again.
    request("DceGlobalArenaChallengeData", "type: 2");
    EXPECT_EQ(std::ranges::count(receivedNames(), "DseGlobalArenaChallengeData"), 3);
    EXPECT_EQ(last<pb::DseGlobalArenaChallengeData>().tagid(), 3);
    request("DceGlobalArenaChallengeData", "type: 2 tagid: 1");
    EXPECT_EQ(std::ranges::count(receivedNames(), "DseGlobalArenaChallengeData"), 1);
    const std::string before = last<pb::DseGlobalArenaChallengeData>().playerdate().uid();
    // Type 1 draws new opponents and counts as a refresh, so tag 1 must now name a different uid
    // from the one kept in before.
    request("DceGlobalArenaChallengeData", "type: 1");
    EXPECT_EQ(record().riserefreshnum(), 1);
    request("DceGlobalArenaChallengeData", "type: 2 tagid: 1");
    EXPECT_NE(last<pb::DseGlobalArenaChallengeData>().playerdate().uid(), before);
    request("DceGlobalArenaChallengeData", "type: 2 tagid: 3");
    const pb::GlobalArenaPlayerData guard = last<pb::DseGlobalArenaChallengeData>().playerdate();

    request("DceGlobalArenaChallenge", fmt::format(R"(gradeid: {} graderank: {} targetuid: "{}")", guard.gradeid(),
                                                   guard.graderank(), guard.uid()));
    const pb::DseGlobalArenaChallenge& reply = last<pb::DseGlobalArenaChallenge>();
    ASSERT_EQ(reply.res(), 0);
    ASSERT_TRUE(reply.win());
    EXPECT_EQ(std::pair(reply.gradeid(), reply.graderank()), std::pair(6, guard.graderank()));
    EXPECT_EQ(record().highestgradeid(), 6);
}

TEST_F(GlobalArenaTest, TheExchangeSpendsTheArenasFuelAndTheWorshipComesOnceOnSunday) {
    const int fuel = record().score();
    request("DceBuy", "id: 81 count: 1");
    EXPECT_EQ(record().score(), fuel - 500);

    request("DceGlobalArenaWorshipChampion", "type: 1");
    EXPECT_EQ(last<pb::DseGlobalArenaWorshipChampion>().res(), 14);  // a Wednesday
    // Four days of 86400 seconds lead from Wednesday to Sunday, when the arena itself is closed
    // and entering it also delivers the champions.
    clock.advance(4 * 24 * 3600);
    request("DceEnterGlobalArena");
    EXPECT_FALSE(last<pb::DseEnterGlobalArena>().isopen());
    EXPECT_GT(last<pb::DseGlobalArenaChampionData>().championlist_size(), 0);
    request("DceGlobalArenaWorshipChampion", "type: 1");
    EXPECT_EQ(last<pb::DseGlobalArenaWorshipChampion>().res(), 0);
    EXPECT_TRUE(record().isworship());
    // The other type is refused too, with 13 instead of the 14 of a wrong day: both types share
    // one worship.
    request("DceGlobalArenaWorshipChampion", "type: 2");
    EXPECT_EQ(last<pb::DseGlobalArenaWorshipChampion>().res(), 13);
}

TEST_F(GlobalArenaTest, ThePlaceMinesItsRateEachWholeCycleUpToTheStore) {
    constexpr int kRate = 285;  // a Silver place in the forties
    constexpr int kStore = 35000;
    const pb::DseGlobalArenaData before = record();
    // 1199 seconds hold one whole cycle of 600, so 285 is added and scoretime moves by 600, not
    // 1199. The remaining 599 seconds still count: one more second completes the second cycle and
    // makes it 570.
    clock.advance(2 * 600 - 1);
    EXPECT_EQ(record().score(), before.score() + kRate);
    EXPECT_EQ(record().scoretime(), before.scoretime() + 600);
    clock.advance(1);
    EXPECT_EQ(record().score(), before.score() + 2 * kRate);
    // 200 cycles would mine 57000, so the score stops at the store's 35000. The excess is lost:
    // the purchase below leaves 20000, and the next cycle adds just 285.
    clock.advance(200 * 600);
    EXPECT_EQ(record().score(), kStore);

    request("DceBuy", "id: 94 count: 1");
    EXPECT_EQ(record().score(), kStore - 15000) << "spent at once, and then mined again";
    clock.advance(600);
    EXPECT_EQ(record().score(), kStore - 15000 + kRate);
}

TEST_F(GlobalArenaTest, ReportsAndHighlightsReplayAsTheyEnded) {
    attack(holderOf(38));
    const pb::MailData report = last<pb::DseAddMail>().mail();
    request("DceMailBattleReply", fmt::format(R"(mailid: "{}" type: 3)", report.id()));
    const pb::DseMailBattleReply& replay = last<pb::DseMailBattleReply>();
    ASSERT_EQ(replay.res(), 0);
    EXPECT_EQ(replay.star() > 0, report.paramlist(0) == "1");

    request("DceGlobalBattleReplyList", "type: 1");
    const pb::GlobalBattleReplyInfo first = last<pb::DseGlobalBattleReplyList>().infolist(0);
    request("DceGlobalBattleReply", fmt::format(R"(id: "{}" globalid: {})", first.id(), first.globalid()));
    EXPECT_EQ(last<pb::DseGlobalBattleReply>().res(), 0);
    EXPECT_TRUE(last<pb::DseGlobalBattleReply>().info().has_battleinfo());
    request("DceGlobalBattleReply", R"(id: "gone" globalid: 1)");
    EXPECT_EQ(last<pb::DseGlobalBattleReply>().res(), 1);

    // A list a little later, and one in the next hour, tell the same fights at the same times.
    for (const int later : {7, 3600}) {
        // The advances add up, so the last list is requested 3607 seconds after the original one.
        clock.advance(later);
        request("DceGlobalBattleReplyList", "type: 1");
        EXPECT_EQ(last<pb::DseGlobalBattleReplyList>().infolist(0).time(), first.time()) << later;
    }
}

}  // namespace
}  // namespace zorvy::sandbox
