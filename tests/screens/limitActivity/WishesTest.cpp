/*
 * Tests the wishing tree and the treasure exchange, two activities whose counts live in the
 * LuckActivities singleton. Parameters from the activity switch choose the variant and prices;
 * data messages set the counts, and result messages with code 0 grant a wish, prize or exchange.
 * Messages can come in different orders or without a field, so many tests push them out of step
 * and check that nothing is counted twice, lowered or granted wrongly. Singleton state outlives a
 * test, so the fixtures reset what they depend on.
 */
#include "model/player/BagData.h"
#include "protocol/activity_exchange.pb.h"
#include "protocol/activity_luck.pb.h"
#include "protocol/bag.pb.h"
#include "routes/RewardRoutes.h"
#include "screens/limitActivity/LA_ChristmasTradeViewlogic.h"
#include "screens/limitActivity/LA_ChristmasTreeViewlogic.h"
#include "tests/screens/limitActivity/DrawScreenTest.h"
#include "tests/support/Recorders.h"

namespace zorvy {
namespace {

class WishingTreeTest : public DrawScreenTest {
protected:
    // The settings are shared by the whole run, and parameter lists that are too short do not
    // replace them, so one test's festive prices would otherwise reach the next.
    WishingTreeTest() { WishSettings::get() = {}; }

    void openTree(const std::string& para = "") {
        switchOn(TYPE_WishingTree, para);
        openActivity(TYPE_WishingTree);
    }
    void data(const std::string& fields) {
        server.push<pb::DseWishingTreeDataRes>(fields);
        settle();
    }
};

// Field 1 is the variant, fields 5 to 7 are the three costs, and the optional fields 8 and 9 are
// the free wishes and the drop group. The lone "2" is too short to be applied, so the variant
// stays 1. With seven fields the free wishes keep their usual 3.
TEST(WishSettings, SevenFieldsOrMoreReplaceThemForTheRun) {
    WishSettings settings;
    settings.apply({"2"});
    EXPECT_EQ(settings.variant, 1);
    EXPECT_EQ(settings.costs[1], 1000);
    settings.apply({"2", "1", "10", "50", "120", "1100", "5000"});
    EXPECT_EQ(settings.variant, 2);
    EXPECT_EQ(settings.costs[2], 5000);
    EXPECT_EQ(settings.freeMax, 3);
    settings.apply({"1", "1", "10", "50", "120", "1100", "5000", "5", "61502"});
    EXPECT_EQ(settings.freeMax, 5);
    EXPECT_EQ(settings.dropGroup, 61502);
    settings.apply({});
    EXPECT_EQ(settings.variant, 1);
    EXPECT_EQ(settings.costs[0], 120);
}

// Indexes count from 1, so prize n is bit n - 1. The mask 5 is binary 101: prizes 1 and 3 are
// claimed and 2 is not. Index 32 is the top bit, which needs an unsigned mask.
TEST(WishPrizes, TheMaskMarksPrizesByTheirIndex) {
    EXPECT_TRUE(isPrizeClaimed(5, 1));
    EXPECT_FALSE(isPrizeClaimed(5, 2));
    EXPECT_TRUE(isPrizeClaimed(5, 3));
    // The festive ladder's rows use bits 6 to 11.
    EXPECT_FALSE(isPrizeClaimed(5, 7));
    EXPECT_TRUE(isPrizeClaimed(0x80000000U, 32));
}

TEST_F(WishingTreeTest, FreeWishesFirstThenDiamondsChecked) {
    openTree();
    EXPECT_EQ(server.lastSent<pb::DceWishingTreeDataReq>().funcid(), 1);
    // The server counts the wishes used, while the screen shows those left: 3 - 1 = 2. The prize
    // mask 1 marks the first prize as claimed.
    data("freetimes: 1 points: 160 pointsprize: 1");
    EXPECT_TRUE(shows("今日免费2次"));
    // A prize row names its prize alone; the amount is on the icon.
    EXPECT_TRUE(shows("高级万能零件"));
    EXPECT_FALSE(shows("高级万能零件x10"));
    // With no diamonds at all the single wish still goes out, as type 0, because it is free. Ten
    // wishes are never covered by the free ones, so they stop at the diamond prompt and the
    // request count stays at 1.
    player.cash = 0;
    press("Button_one");
    ASSERT_EQ(server.sent<pb::DceWishingTreeDropReq>().size(), 1u);
    EXPECT_EQ(server.lastSent<pb::DceWishingTreeDropReq>().type(), 0);
    server.push<pb::DseWishingTreeDropRes>("ret: 9 type: 0");
    settle();
    press("Button_ten");
    EXPECT_TRUE(shows("钻石不足，是否前往充值？"));
    EXPECT_EQ(server.sent<pb::DceWishingTreeDropReq>().size(), 1u);
    screenshot("wishing_tree");
}

// The wait for tomorrow's free wishes keeps its hours and minutes to the end, and goes at midnight.
TEST_F(WishingTreeTest, TheWaitForFreeWishesKeepsAllItsPlaces) {
    // This leaves one minute to midnight, as the first expected text shows. All three free wishes
    // are used, which is what brings up the wait.
    server.setServerTime(kNow + 11 * 3600 + 59 * 60);
    openTree();
    data("freetimes: 3 points: 0");
    EXPECT_TRUE(shows("00:01:00"));
    advance(50);
    EXPECT_TRUE(shows("00:00:10"));
    // One second past midnight, when the wait must have gone rather than stand at zero or at its
    // last second.
    advance(11);
    EXPECT_FALSE(shows("00:00:00"));
    EXPECT_FALSE(shows("00:00:01"));
}

TEST_F(WishingTreeTest, TenWishesRefreshOnePopup) {
    // The festive tree, with its prices.
    openTree("2|1|10|50|100|1000|4500");
    data("freetimes: 3 points: 0");
    advance(2);
    screenshot("wishing_tree_festive");
    // Exactly the price of ten wishes in the parameters above, whose last three fields are 100,
    // 1000 and 4500.
    player.cash = 1000;
    press("Button_ten");
    ASSERT_EQ(server.lastSent<pb::DceWishingTreeDropReq>().type(), 2);
    server.push<pb::DseWishingTreeDropRes>("ret: 0 type: 2 drop { type: 1 id: 1073 count: 1 }");
    settle();
    EXPECT_TRUE(findShown("Button_1"));
    // A second result arrives while the popup of the first is open. It must replace the content:
    // the new item shows and the old one does not.
    server.push<pb::DseWishingTreeDropRes>("ret: 0 type: 2 drop { type: 1 id: 1074 count: 1 }");
    settle();
    EXPECT_TRUE(shows("古旧海图"));
    EXPECT_FALSE(shows("黄铜罗盘"));
    // A refusal shows its reason as text, here that the diamonds are too few.
    server.push<pb::DseWishingTreeDropRes>("ret: 10 type: 2");
    settle();
    EXPECT_TRUE(shows("钻石不足"));
}

TEST_F(WishingTreeTest, AWishReplyThatNamesNoOptionIsAboutTheWishesAsked) {
    Opened<route::RewardOne> ones;
    openTree("2|1|10|50|100|1000|4500");
    data("freetimes: 3 points: 0");
    // All three free wishes are used, so this is 0, and a reply taken for a free wish would show
    // up as a change.
    const int freeLeft = LuckActivities::get()._wishingTreeFreeTimes;
    player.cash = 1000;
    press("Button_ten");
    // The missing type reads as 0, a single free wish. Ten were asked for, so the reply must open
    // the popup of ten, with its Button_1, and not the single reward, and must leave the free
    // count alone.
    server.push<pb::DseWishingTreeDropRes>("ret: 0 drop { type: 1 id: 1073 count: 1 }");
    settle();
    EXPECT_TRUE(ones.empty());
    EXPECT_TRUE(findShown("Button_1"));
    EXPECT_EQ(LuckActivities::get()._wishingTreeFreeTimes, freeLeft);
}

// A free wish counts once: a server that tells the new count before its reply has already counted the wish, and one
// that tells nothing leaves it to the reply.
TEST_F(WishingTreeTest, AFreeWishCountsOnceWhetherOrNotTheServerToldTheNewCountFirst) {
    openTree();
    data("freetimes: 0 points: 0");
    ASSERT_TRUE(shows("今日免费3次"));
    press("Button_one");
    // The new count comes before the reply: 3 - 1 = 2 left. If the reply counted the wish again, 1
    // would be left.
    server.push<pb::DseWishingTreeDataRes>("freetimes: 1 points: 10");
    server.push<pb::DseWishingTreeDropRes>("ret: 0 type: 0");
    settle();
    EXPECT_EQ(LuckActivities::get()._wishingTreeFreeTimes, 2);
    EXPECT_TRUE(shows("今日免费2次"));
    advance(1);
    press("Button_one");
    // No data message this time, so the reply itself takes the count from 2 to 1.
    server.push<pb::DseWishingTreeDropRes>("ret: 0 type: 0");
    settle();
    EXPECT_EQ(LuckActivities::get()._wishingTreeFreeTimes, 1);
    EXPECT_TRUE(shows("今日免费1次"));
}

TEST_F(WishingTreeTest, AClaimShowsThePrize) {
    openTree();
    // Only the last prize is left.
    data("freetimes: 0 points: 2600 pointsprize: 31");
    press("Button_get");
    // The mask 31 has the five lowest bits set, so prizes 1 to 5 are claimed and the button asks
    // for the sixth.
    EXPECT_EQ(server.lastSent<pb::DceWishingTreePrizeReq>().index(), 6);
    // The new mask, 63, marks the prize as claimed before the result arrives. The result must
    // still show it, going by its index and not by what is left to claim.
    server.push<pb::DseWishingTreeDataRes>("freetimes: 0 points: 2600 pointsprize: 63");
    server.push<pb::DseWishingTreePrizeRes>("ret: 0 index: 6");
    settle();
    EXPECT_TRUE(shows("无畏者轮机"));
    EXPECT_FALSE(LuckActivities::get()._wishingTreeHasReward);
}

// Only 0 grants a wish or a prize: a code below 0 or past the table opens nothing and keeps the free wishes.
TEST_F(WishingTreeTest, OnlyAReplyOf0Grants) {
    Opened<route::RewardOne> wishes;
    Opened<route::AwardDetail> prizes;
    openTree();
    data("freetimes: 1 points: 2600 pointsprize: 31");
    const int freeLeft = LuckActivities::get()._wishingTreeFreeTimes;
    // Both refusals carry a drop or a prize index, so one that was wrongly accepted would open a
    // view or use up one of the two free wishes.
    for (const char* refusal : {"ret: -1", "ret: 12"}) {
        server.push<pb::DseWishingTreeDropRes>(fmt::format("{} type: 0 drop {{ type: 1 id: 1073 count: 1 }}", refusal));
        server.push<pb::DseWishingTreePrizeRes>(fmt::format("{} index: 6", refusal));
    }
    settle();
    EXPECT_TRUE(wishes.empty());
    EXPECT_TRUE(prizes.empty());
    EXPECT_EQ(LuckActivities::get()._wishingTreeFreeTimes, freeLeft);
    server.push<pb::DseWishingTreeDropRes>("ret: 0 type: 0 drop { type: 1 id: 1073 count: 1 }");
    server.push<pb::DseWishingTreePrizeRes>("ret: 0 index: 6");
    settle();
    EXPECT_EQ(wishes.size(), 1u);
    EXPECT_EQ(prizes.size(), 1u);
    EXPECT_EQ(LuckActivities::get()._wishingTreeFreeTimes, freeLeft - 1);
}

class TreasureExchangeTest : public DrawScreenTest {
protected:
    // The counts are cleared because data messages never lower them, so a count left by an earlier
    // test would stay. The bag is emptied for the same reason: what can be exchanged depends on
    // what it holds.
    TreasureExchangeTest() {
        BagData::get().init();
        LuckActivities::get()._treasureExchange.clear();
        switchOn(TYPE_TreasureExchange, "1");
    }
    /// The four relics, and the pendant.
    void hold(int relics, int pendants) {
        std::string props;
        for (const int token : LA_ChristmasTradeViewlogic::kTokens)
            props += fmt::format("proplist {{ id: {} count: {} }} ", token, relics);
        // 1071 is the pendant of the usual exchange; variant 2 takes another, which this does not
        // give.
        props += fmt::format("proplist {{ id: 1071 count: {} }}", pendants);
        server.push<pb::DsePropList>(props);
        settle();
    }
};

TEST_F(TreasureExchangeTest, TheFirstFieldNamesTheVariantAndItsPendant) {
    // A missing or unreadable field is the usual exchange; a number names its own rows, whichever it is.
    const struct {
        const char* para;
        int variant;
        int pendant;
    } cases[] = {{"", 1, 1071}, {"abc", 1, 1071}, {"2", 2, 1072}, {"2|9", 2, 1072}, {"3", 3, 1071}};
    for (const auto& c : cases) {
        // Removes the switch of the case before, so that each round reads its own parameters.
        switches.clear_funcswitch();
        switchOn(TYPE_TreasureExchange, c.para);
        EXPECT_EQ(LA_ChristmasTradeViewlogic::variant(), c.variant) << c.para;
        EXPECT_EQ(LA_ChristmasTradeViewlogic::specialToken(), c.pendant) << c.para;
    }
}

TEST_F(TreasureExchangeTest, TheLimitAndTheRelicsBoundAnExchange) {
    hold(15, 10);
    // Row 4 takes three of each relic and two pendants, thirty times.
    LuckActivities::get()._treasureExchange[4] = 28;
    // The maximum comes from the bag alone: 15 relics at three each and 10 pendants at two each
    // both allow 5. The times left are told separately, 30 - 28 = 2, so a caller has to respect
    // both.
    EXPECT_EQ(LA_ChristmasTradeViewlogic::getExchangeMax(4), 5);
    EXPECT_EQ(LA_ChristmasTradeViewlogic::checkCanGet(4).timesLeft, 2);
    LuckActivities::get()._treasureExchange[4] = 30;
    EXPECT_FALSE(LA_ChristmasTradeViewlogic::checkCanGet(4).can);
    // A row that is not in the table gives -2, which cannot be mistaken for a row with 0 times
    // left.
    EXPECT_EQ(LA_ChristmasTradeViewlogic::checkCanGet(999).timesLeft, -2);
    LuckActivities::get()._treasureExchange[4] = 29;
    // The bag would allow five, but only one of the 30 times is left. With a single exchange
    // possible there is nothing to choose, so the request goes out at once without the picker.
    LA_ChristmasTradeViewlogic::exchange(1, *TreasureExchangeTemplate::find(4));
    ASSERT_EQ(server.sent<pb::DceTreasureExchangeReq>().size(), 1u);
    EXPECT_EQ(server.lastSent<pb::DceTreasureExchangeReq>().count(), 1);
}

TEST_F(TreasureExchangeTest, AnOlderReplyNeverLowersACount) {
    hold(6, 0);
    openActivity(TYPE_TreasureExchange);
    server.push<pb::DseTreasureExchangeDataRes>("exchanges { index: 4 times: 5 }");
    settle();
    // Plays a reply that was overtaken by a newer one. The higher count wins, so the row keeps 5
    // and not 3.
    server.push<pb::DseTreasureExchangeDataRes>("exchanges { index: 4 times: 3 }");
    settle();
    EXPECT_EQ(LuckActivities::get()._treasureExchange[4], 5);
    EXPECT_TRUE(shows("已兑换5/30"));
    screenshot("treasure_exchange");
    // Row 1 takes two of each relic: three exchanges open the picker.
    LA_ChristmasTradeViewlogic::exchange(1, *TreasureExchangeTemplate::find(1));
    settle();
    EXPECT_TRUE(shows("兑   换"));
    // Six of each relic at two each allow three exchanges, so the picker waits for a number and
    // nothing has been sent yet.
    EXPECT_TRUE(server.sent<pb::DceTreasureExchangeReq>().empty());
    server.push<pb::DseTreasureExchangeResult>("ret: 0 index: 1 times: 3 count: 3");
    settle();
    EXPECT_TRUE(shows("6"));
}

// Only 0 is an exchange: a code below 0 or past the table leaves the row's count and opens no reward.
TEST_F(TreasureExchangeTest, OnlyAReplyOf0Exchanges) {
    Opened<route::AwardDetail> rewards;
    hold(6, 0);
    openActivity(TYPE_TreasureExchange);
    server.push<pb::DseTreasureExchangeDataRes>("exchanges { index: 1 times: 2 }");
    for (const char* refusal : {"ret: -1", "ret: 7"}) {
        // The refused replies claim 9 times, so storing their count would be seen against the 2
        // set before.
        server.push<pb::DseTreasureExchangeResult>(fmt::format("{} index: 1 times: 9 count: 1", refusal));
    }
    settle();
    EXPECT_EQ(LuckActivities::get()._treasureExchange[1], 2);
    EXPECT_TRUE(rewards.empty());
    server.push<pb::DseTreasureExchangeResult>("ret: 0 index: 1 times: 3 count: 1");
    settle();
    EXPECT_EQ(LuckActivities::get()._treasureExchange[1], 3);
    EXPECT_EQ(rewards.size(), 1u);
}

TEST_F(TreasureExchangeTest, AReusedRowCentresItsSlotsInTheLaidOutSpan) {
    // Fills the row with an exchange and returns the x positions of its visible slots in slot
    // order, so the size of the result is also the number of items shown.
    const auto slotsOf = [](LA_ChristmasTradeNode& row, int index) {
        row.UpdateInfo({.row = TreasureExchangeTemplate::find(index)}, 0);
        std::vector<float> xs;
        for (int slot = 1; slot <= TreasureExchangeTemplate::kSlots; ++slot) {
            const Node& shown = row.node(fmt::format("slot_{}", slot));
            if (shown.isVisible()) xs.push_back(shown.getPosition().x);
        }
        return xs;
    };
    // Exchange 1 takes four items, exchange 3 five.
    auto& fourFirst = openScreen<LA_ChristmasTradeNode>(1);
    auto& fiveFirst = openScreen<LA_ChristmasTradeNode>(1);
    const std::vector<float> four = slotsOf(fourFirst, 1);
    // Both lists come from rows filled for the first time, which makes them the reference for the
    // reused rows below.
    const std::vector<float> five = slotsOf(fiveFirst, 3);
    ASSERT_EQ(four.size(), 4u);
    ASSERT_EQ(five.size(), 5u);
    // A reused row must land exactly where a fresh one does, in both directions. Centring from the
    // positions left by the last fill, rather than from the laid-out span, would shift the slots
    // further with each reuse.
    EXPECT_EQ(slotsOf(fourFirst, 3), five);
    EXPECT_EQ(slotsOf(fourFirst, 1), four);
    EXPECT_EQ(slotsOf(fiveFirst, 1), four);
}

}  // namespace
}  // namespace zorvy
