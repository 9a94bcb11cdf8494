/*
 * Checks daily rewards, recharges and rankings through the sandbox. A test starts a prepared
 * player, sends requests by name with their fields as text, and reads the reply of a given type
 * with last. Where a test needs another state, it changes the save or recharges and then commits,
 * and it moves the clock by hand. The ranking tests share one walk over the lists, run for a
 * veteran and for a new player.
 */
#include "protocol/activity_challenge.pb.h"
#include "protocol/arena.pb.h"
#include "protocol/func_switch.pb.h"
#include "protocol/ranking.pb.h"
#include "protocol/red_packet.pb.h"
#include "protocol/welfare.pb.h"
#include "tables/RankTypes.h"
#include "tables/SevenDayTables.h"
#include "tests/sandbox/SandboxTest.h"
#include "tools/sandbox/features/Player.h"
#include "tools/sandbox/features/Recharge.h"

namespace zorvy::sandbox {
namespace {

using ActivitiesTest = SandboxTest;

TEST_F(ActivitiesTest, ANewDayRenewsTheDailyRewardsAndANewMonthTheSignIns) {
    start(PlayerKind::Veteran);
    EXPECT_GT(last<pb::DseFuncSwitch>().funcswitch_size(), 0);
    // The flag is set by hand, so that the false expected below can only come from the new day.
    saved<pb::DseActivityData>().set_oil_noon(true);
    commit();

    clock.advance(kDay);
    request("DceNewDay");
    // Presence is checked apart from the value: an absent bool also reads as false, so the reply
    // has to carry the reset explicitly.
    EXPECT_TRUE(last<pb::DseActivityData>().has_oil_noon());
    EXPECT_FALSE(last<pb::DseActivityData>().oil_noon());
    // One day later the month must still be the same, and after 20 more it must have changed; the
    // starting date has to allow both.
    EXPECT_GT(last<pb::DseActivityData>().monthsigntake(), 0);

    clock.advance(20 * kDay);
    request("DceNewDay");
    EXPECT_EQ(last<pb::DseActivityData>().monthsigntake(), 0);
}

TEST_F(ActivitiesTest, ARechargeEarnsItsFirstRechargeTier) {
    start(PlayerKind::New);
    recharge(2);
    commit();
    EXPECT_EQ(last<pb::DseActivityData>().firstrechargerange(), 12022);
}

// What the screens show side by side agrees from the start: a progress up to its goal, points within their cap, and a
// ranking of scores that enter it.
TEST_F(ActivitiesTest, TheVeteransFiguresKeepToTheRulesShownBesideThem) {
    start(PlayerKind::Veteran);
    const pb::DseNewUserSevenData& week = last<pb::DseNewUserSevenData>();
    // Without this, an empty list would pass the loops below with nothing compared.
    ASSERT_GT(week.newssersevendate_size(), 0);
    for (const pb::NewUserSevenDate& day : week.newssersevendate()) {
        for (const pb::NewUserSevenInfo& tab : day.newsserseveninfo()) {
            for (const pb::NewUserSevenDetail& task : tab.newusersevendetail()) {
                const SevenDayEventTemplate& goal = SevenDayEventTemplate::findOrBlank(task.eventid());
                EXPECT_LE(task.nowper(), goal.target()) << goal.des2;
            }
        }
    }

    request("DceRedPacketReturnData");
    const pb::DseRedPacketReturnData& points = last<pb::DseRedPacketReturnData>();
    EXPECT_LE(points.curobtain(), points.maxobtain());
    EXPECT_LE(points.curown(), points.maxobtain());

    constexpr int kDiscountShop = 15;
    constexpr int kDiscountRankEntry = 5000;
    request("DceRankList", fmt::format("type: {}", kDiscountShop));
    const pb::DseRankList& ranking = last<pb::DseRankList>();
    ASSERT_GT(ranking.data().list_size(), 0);
    for (const pb::RankPlayer& entry : ranking.data().list())
        EXPECT_GE(entry.score(), kDiscountRankEntry) << entry.name();
    // Listed places start at 1, so a rank of 0 puts the veteran outside this list.
    EXPECT_EQ(ranking.rank(), 0);
}

class RankingsTest : public SandboxTest {
protected:
    /// Every ranking runs down from its first place: the places one after another and no score above the one before,
    /// the player's own entry among them at the place that the reply gives.
    void expectRankingsInOrder();
};

// Asks for one ranking after another and compares each entry with its neighbour. An empty ranking
// passes, as there is nothing to compare.
void RankingsTest::expectRankingsInOrder() {
    for (const int type :
         {RANKLIST_TYPE::STAGE_STARS, RANKLIST_TYPE::ELITE_STARS, RANKLIST_TYPE::POWER, RANKLIST_TYPE::CAMPWAR,
          RANKLIST_TYPE::ARENA, RANKLIST_TYPE::SLOTMACHINE, RANKLIST_TYPE::WOLVESDEN, RANKLIST_TYPE::LIMIT_TANK,
          RANKLIST_TYPE::LIMIT_CAPTAIN, RANKLIST_TYPE::GLOBAL_CAMPWAR, RANKLIST_TYPE::DISCOUNT_SHOP,
          RANKLIST_TYPE::GUILD_Boss, RANKLIST_TYPE::TRUMPCAPTAIN, RANKLIST_TYPE::ParadeTank}) {
        request("DceRankList", fmt::format("type: {}", type));
        const pb::DseRankList& ranking = last<pb::DseRankList>();
        for (int index = 0; index < ranking.data().list_size(); ++index) {
            const pb::RankPlayer& entry = ranking.data().list(index);
            // Equal scores still take separate places: scores of 90, 90 and 80 must be ranked 1, 2
            // and 3.
            EXPECT_EQ(entry.rank(), index + 1) << "ranking " << type;
            if (index > 0) EXPECT_LE(entry.score(), ranking.data().list(index - 1).score()) << "ranking " << type;
            // Compared only if the player is listed; for a player outside the list the reply's own
            // rank goes unchecked here.
            if (entry.uid() == playerUid()) EXPECT_EQ(entry.rank(), ranking.rank()) << "ranking " << type;
        }
    }
}

TEST_F(RankingsTest, EveryRankingRunsDownFromItsFirstPlace) {
    start(PlayerKind::Veteran);
    expectRankingsInOrder();

    // The arena's ranking is its ladder, place for place.
    request("DceEnterArena");
    // Copied rather than referenced, so the ladder stays as it was received whatever the next
    // request brings.
    const pb::RankPlayerList ladder = last<pb::DseArenaList>().top10list();
    request("DceRankList", fmt::format("type: {}", RANKLIST_TYPE::ARENA));
    const pb::DseRankList& ranking = last<pb::DseRankList>();
    // The ranking may be longer than the ladder but not shorter, as the loop reads both by the
    // ladder's indexes.
    ASSERT_GE(ranking.data().list_size(), ladder.list_size());
    for (int index = 0; index < ladder.list_size(); ++index) {
        EXPECT_EQ(ranking.data().list(index).uid(), ladder.list(index).uid()) << index;
        EXPECT_EQ(ranking.data().list(index).score(), ladder.list(index).score()) << index;
    }
}

TEST_F(RankingsTest, EveryRankingRunsDownFromItsFirstPlaceForANewPlayer) {
    start(PlayerKind::New);
    expectRankingsInOrder();
}

}  // namespace
}  // namespace zorvy::sandbox
