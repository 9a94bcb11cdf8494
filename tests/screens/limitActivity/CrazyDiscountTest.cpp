/*
 * Tests the discount shop: what its cards and counters show, which checks stand between a press
 * and a purchase or refresh, and how replies are told to the player. The fixture opens the
 * activity with no state, and each screen test then pushes one through state() before it presses
 * anything. Player money and level are set directly on the shared player data, so the screen's own
 * checks run against them. Requests are read from the fake server, while confirmations are caught
 * by a recorder and answered by the test.
 */
#include "core/Prompts.h"
#include "engine/widgets/Button.h"
#include "protocol/activity_exchange.pb.h"
#include "routes/FleetRoutes.h"
#include "screens/limitActivity/LA_CrazyDiscountViewLogic.h"
#include "tests/screens/limitActivity/DrawScreenTest.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/Recorders.h"

namespace zorvy {
namespace {

// Offers of the design table: an item for 2800 diamonds that asks before it is bought, a medal for 800 diamonds,
// and an item for 50000 gold.
constexpr int kAskedItem = 88;
constexpr int kMedal = 37;
constexpr int kGoldItem = 122;

class CrazyDiscountTest : public DrawScreenTest {
protected:
    CrazyDiscountTest() {
        switchOn(TYPE_CRAZY_DISCOUNT);
        openActivity(TYPE_CRAZY_DISCOUNT);
    }

    // Takes the shop state in protobuf text form; a field left out reads as its default, so a test
    // names just the figures it depends on. Settling lets the cards be drawn before the next
    // press.
    void state(std::string_view text) {
        server.push<pb::DseDiscountShopData>(std::string(text));
        settle();
    }

    // Collects the confirmation popups asked for. Nothing answers them by itself: a test has to
    // call cbYes to go on with the purchase.
    Opened<route::PopTankOptConfirm> confirms;
};

TEST_F(CrazyDiscountTest, ShowsTheDiscountCardsAndCounters) {
    // Opening the screen has asked for its data once, before any state arrives.
    EXPECT_EQ(server.sent<pb::DceDiscountShopData>().size(), 1u);
    state(
        "disrefreshtimes: 0 itemrefreshtimes: 2 curscore: 7000 currank: 0 curdiscount: 850 curcost: true "
        "id: [88, 37, 122, 1, 2] buy: [false, true, false, false, false]");
    // The discount comes in thousandths and is shown in tenths: 850 reads 8.5. The first offer's
    // 2800 diamonds then become 2800 * 850 / 1000 = 2380, the price looked for below.
    EXPECT_EQ(textOf("Diamond_Text_DiscountNum"), "8.5");
    EXPECT_TRUE(shows("当前排名：未上榜"));
    // Two item refreshes are left, so the next one is free; the discount has none left and must
    // show a price instead.
    EXPECT_EQ(textOf("Discount_Text_RefreshItem_Cost"), "本次免费");
    EXPECT_NE(textOf("Discount_Text_RefreshDiscount_Cost"), "本次免费");
    EXPECT_EQ(textOf("Discount_Text_RefreshDiscount_Free_Num"), "0/3");
    EXPECT_TRUE(shows("2380"));
    screenshot("crazy_discount");
}

TEST_F(CrazyDiscountTest, TheTextsOfItsFigures) {
    EXPECT_EQ(LA_CrazyDiscountViewLogic::discountText(850), "8.5");
    EXPECT_EQ(LA_CrazyDiscountViewLogic::discountText(1000), "10.0");
    // Rank 100 is the last that is printed as a number; 101 already reads as not listed.
    EXPECT_EQ(LA_CrazyDiscountViewLogic::rankText("当前排名：%s", 100), "当前排名：100");
    EXPECT_EQ(LA_CrazyDiscountViewLogic::rankText("当前排名：%s", 101), "当前排名：未上榜");
    // The line grows with the digits of the price it crosses out: one dash for 5, two for 500,
    // three for 10000. A price of 0 gets none.
    EXPECT_EQ(LA_CrazyDiscountNode::strikeLine(5), "—");
    EXPECT_EQ(LA_CrazyDiscountNode::strikeLine(500), "——");
    EXPECT_EQ(LA_CrazyDiscountNode::strikeLine(10000), "———");
    EXPECT_EQ(LA_CrazyDiscountNode::strikeLine(0), "");
}

TEST_F(CrazyDiscountTest, BuyingChecksTheUnroundedPriceThenAsks) {
    state("curdiscount: 851 curcost: true id: [88]");
    player.cash = 2382;  // the card shows 2382, but the offer costs 2382.8
    press("Discount_Button_Buy");
    EXPECT_TRUE(confirms.empty());
    EXPECT_TRUE(server.sent<pb::DceBuyDiscountItem>().empty());
    press("取消");
    // 2800 * 851 / 1000 is 2382.8, so 2383 is the least whole sum that pays for it.
    player.cash = 2383;
    press("Discount_Button_Buy");
    ASSERT_EQ(confirms.size(), 1u);
    // The press has opened the confirmation but sent nothing; the request goes out from cbYes.
    EXPECT_TRUE(server.sent<pb::DceBuyDiscountItem>().empty());
    confirms.back().cbYes();
    EXPECT_EQ(server.lastSent<pb::DceBuyDiscountItem>().id(), kAskedItem);
    server.push<pb::DseBuyDiscountItem>("res: 0 id: 88");
    settle();
    // The points gained are the price with its fraction dropped, 2382 and not 2383.
    EXPECT_TRUE(shows("购买成功，获得2382积分"));
}

TEST_F(CrazyDiscountTest, AMedalBelowItsLevelIsWarnedOfFirst) {
    // Ten levels short of the 40 that the warning names. The purchase is still allowed once the
    // player confirms.
    player.level = 30;
    state("curdiscount: 1000 curcost: true id: [37]");
    press("Discount_Button_Buy");
    EXPECT_TRUE(shows("40级开启勋章功能，购买此物品后将暂时无法查看，是否购买？"));
    press("确定");
    EXPECT_EQ(server.lastSent<pb::DceBuyDiscountItem>().id(), kMedal);
}

TEST_F(CrazyDiscountTest, TheDailyCapStopsRefreshesAfterThePriceCheck) {
    // No free refresh is left and curcost is false, which is what the screen reads as the daily
    // cap being reached.
    state("disrefreshtimes: 0 curdiscount: 1000 curcost: false discountcosttimes: 0 id: [122]");
    // With no diamonds the price check answers first, so the cap's message must not appear yet.
    // That dialog is cancelled before the next press.
    player.cash = 0;
    press("Discount_Button_RefreshDiscount");
    EXPECT_FALSE(shows("您今日的积分已达上限，无法再继续刷新或购买商品，请明日再来！ "));
    press("取消");
    player.cash = 100000;
    press("Discount_Button_RefreshDiscount");
    EXPECT_TRUE(shows("您今日的积分已达上限，无法再继续刷新或购买商品，请明日再来！ "));
    press("确定");
    // At a discount of 1000 the item costs its full 50000 gold, so 60000 passes the price check
    // and the cap is what stops the purchase.
    player.gold = 60000;
    press("Discount_Button_Buy");
    EXPECT_TRUE(shows("您今日的积分已达上限，无法再继续刷新或购买商品，请明日再来！ "));
    EXPECT_TRUE(server.sent<pb::DceRefreshDiscount>().empty());
    EXPECT_TRUE(server.sent<pb::DceBuyDiscountItem>().empty());
    (void)kGoldItem;
}

TEST_F(CrazyDiscountTest, RefreshRepliesToast) {
    // Three free refreshes are left, so the press sends its request at once without asking for
    // diamonds.
    state("disrefreshtimes: 3 curdiscount: 1000 curcost: true id: [122]");
    press("Discount_Button_RefreshDiscount");
    EXPECT_EQ(server.sent<pb::DceRefreshDiscount>().size(), 1u);
    server.push<pb::DseRefreshDiscount>("res: 0 updatescore: 20");
    settle();
    EXPECT_TRUE(shows("刷新成功，获得20积分"));
    // An item refresh refused with code 1 gives the reason as a toast. The screen takes this reply
    // though the test never pressed that button.
    server.push<pb::DseRefreshDiscountItem>("res: 1");
    settle();
    EXPECT_TRUE(shows("次数不足"));
}

// The discount swells once its new state comes ahead of the refresh reply, and stays clear of the word beside it.
TEST_F(CrazyDiscountTest, ANewDiscountSwellsWhenItComesBeforeTheReply) {
    state("disrefreshtimes: 3 curdiscount: 900 curcost: true id: [122]");
    // The reference is kept across several states, so the screen has to update this node in place;
    // rebuilding it would leave the test with a dangling reference.
    Node& number = *findShown("Diamond_Text_DiscountNum");
    press("Discount_Button_RefreshDiscount");
    server.push<pb::DseDiscountShopData>("disrefreshtimes: 2 curdiscount: 1000 curcost: true id: [122]");
    // Stops in the middle of the swelling, where the number stands at 1.2 times its size. Settling
    // further down runs it back to 1.
    advance(0.2);
    EXPECT_NEAR(number.getScaleX(), 1.2f, 0.01f);
    EXPECT_TRUE(findShown("LA_CrazyDiscountRefreshEffect") || shows("10.0"));
    EXPECT_LE(number.getWorldBox().right(), findShown("Discount_Text_Discount")->getWorldBox().x)
        << "the swollen number runs into its label";
    settle();
    EXPECT_FLOAT_EQ(number.getScaleX(), 1.f);

    press("Discount_Button_RefreshDiscount");
    // The other order: the reply comes before the state, so the new figure of 8.0 is shown without
    // any swelling.
    server.push<pb::DseRefreshDiscount>("res: 0");
    server.push<pb::DseDiscountShopData>("disrefreshtimes: 1 curdiscount: 800 curcost: true id: [122]");
    advance(0.2);
    EXPECT_FLOAT_EQ(number.getScaleX(), 1.f);
    EXPECT_EQ(textOf("Diamond_Text_DiscountNum"), "8.0");
}

// Only 0 is done: a code below 0 or past the table is refused and says nothing; one left out reads as 0.
TEST_F(CrazyDiscountTest, OnlyAReplyOf0IsDone) {
    state("disrefreshtimes: 3 itemrefreshtimes: 3 curdiscount: 1000 curcost: true id: [122]");
    FakePrompts& prompts = FakePrompts::install();
    struct Case {
        std::string_view buy;
        std::string_view refresh;
        std::vector<std::string> toasts;
    };
    // The toasts expected from one purchase and two refreshes, in the order the replies are
    // pushed; both refreshes use the same text and so give the same line.
    const std::vector<std::string> done{"购买成功", "刷新成功，获得5积分", "刷新成功，获得5积分"};
    for (const Case& test :
         {Case{"res: -1 id: 122", "res: -3 updatescore: 5", {}}, Case{"res: 6 id: 122", "res: 5 updatescore: 5", {}},
          Case{"id: 122", "updatescore: 5", done}}) {
        SCOPED_TRACE(test.buy);
        // Empties the toasts left by the round before, so that the comparison below sees this
        // round alone. The dialog count is compared as a difference for the same reason.
        prompts.takeToasts();
        const int dialogs = prompts.dialogsOpened;
        server.push<pb::DseBuyDiscountItem>(std::string(test.buy));
        server.push<pb::DseRefreshDiscount>(std::string(test.refresh));
        server.push<pb::DseRefreshDiscountItem>(std::string(test.refresh));
        settle();
        EXPECT_EQ(prompts.takeToasts(), test.toasts);
        EXPECT_EQ(prompts.dialogsOpened, dialogs);
    }
}

TEST_F(CrazyDiscountTest, TheRankPopupMarksThePlayersOwnRow) {
    state("curscore: 7000 currank: 2 curdiscount: 1000 curcost: true id: [122]");
    press("DIscount_Button_RankDisplay");
    EXPECT_EQ(server.lastSent<pb::DceRankList>().type(), 15);
    // The second row carries the uid "me" that the fixture gave the player. Ranks jump from 2 to
    // 4, so the third row has to show the rank it was sent rather than its position.
    server.push<pb::DseRankList>(
        "type: 15 data { list { rank: 1 name: \"甲\" score: 9000 uid: \"u1\" } "
        "list { rank: 2 name: \"我\" score: 7000 uid: \"me\" } list { rank: 4 name: \"丁\" score: 5100 uid: \"u4\" } "
        "}");
    settle();
    EXPECT_TRUE(shows("我的积分：7000"));
    EXPECT_TRUE(shows("当前排名：2"));
    EXPECT_TRUE(shows("4"));
    screenshot("crazy_discount_rank");
}

TEST_F(CrazyDiscountTest, TheRewardPopupHasATabOfTheGoods) {
    state("curdiscount: 1000 curcost: true id: [122]");
    press("DIscount_Button_AwardDisplay");
    std::string tabs;
    // Looks for a fourth tab as well: a missing one adds nothing to the text, so the comparison
    // proves three tabs, their order and that the first is selected.
    for (int tab = 1; tab <= 4; ++tab) {
        if (const auto* button = dynamic_cast<Button*>(findShown(fmt::format("tab_{}", tab)))) {
            tabs += button->getCaption() + (button->isSelected() ? "* " : " ");
        }
    }
    EXPECT_EQ(tabs, "排名奖励* 积分奖励 商品预览 ");
    EXPECT_TRUE(findShown("img_place"));
    EXPECT_FALSE(findShown("panel_featured"));
    EXPECT_FALSE(findShown("btn_home"));

    press("积分奖励");
    EXPECT_TRUE(shows("10000积分"));
    EXPECT_EQ(textOf("txt_desc"), "当日积分达到以下要求即可获得对应奖励。");

    press("商品预览");
    EXPECT_EQ(textOf("txt_desc"), "疯狂折扣中可能出售以下商品。");
    // Switching tabs has to hide the ranking panel, not just lay the goods over it.
    EXPECT_FALSE(findShown("panel_rank"));
    EXPECT_TRUE(findShown("pool"));
    screenshot("crazy_discount_goods");
}

}  // namespace
}  // namespace zorvy
