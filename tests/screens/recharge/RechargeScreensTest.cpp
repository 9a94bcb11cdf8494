/*
 * Checks the recharge activity screens and the rules behind them. The rule tests call plain
 * functions with chosen numbers. The screen tests drive whole pages through pushed server
 * messages, taps and a stepped clock, then read node texts, recorded prompts and the requests that
 * reached the fake server. A typical screen test switches an activity on, opens it, pushes its
 * state and calls settle() before it reads the page, since a page need not be redrawn at the
 * moment a message comes in. The model singletons are shared by all of them, so the fixture runs
 * their init() for each test.
 */
#include "components/Install.h"
#include "core/events/LimitActivityEvents.h"
#include "engine/input/Input.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "model/activity/ActivityData.h"
#include "model/activity/ActivityManager.h"
#include "model/activity/ExchangeActivities.h"
#include "model/activity/LimitActivityData.h"
#include "model/activity/LimitActivityManager.h"
#include "model/player/PlayerData.h"
#include "protocol/activity_exchange.pb.h"
#include "protocol/activity_recharge.pb.h"
#include "protocol/activity_spending.pb.h"
#include "protocol/welfare.pb.h"
#include "routes/ActivityRoutes.h"
#include "routes/WelfareRoutes.h"
#include "screens/recharge/Install.h"
#include "screens/recharge/RechargeRules.h"
#include "tables/RechargeActivityTables.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/FakeServerClock.h"
#include "tests/support/Recorders.h"
#include "tests/support/ScreenTest.h"

namespace zorvy {
namespace {

// Fixture of the screen tests. Deriving from ActivityType lets the tests write the TYPE_ constants
// without a qualifier.
struct RechargeScreensTest : ScreenTest, ActivityType {
    // The test clock's start narrowed to int, for the switch windows and registration times, which
    // are counted in whole seconds.
    static constexpr int kNow = static_cast<int>(kStartTime);

    RechargeScreensTest() {
        ActivityData::get().init();
        ActivityManager::get().init();
        LimitActivityData::get().init();
        LimitActivityManager::get().init();
        installComponents();
        installRechargeActivities();
        PlayerData::get().level = 80;
        // The crit's lines carry a name and an outcome but no player id, so this name is what
        // makes a pushed line the player's own. It has to match the one in
        // expectOwnCritHeldBackByTheRun.
        PlayerData::get().name = "沧海提督";
    }

    /// Another captain's line comes during the crit's run, and the player's own told before or after the payment.
    void expectOwnCritHeldBackByTheRun(bool toldBeforeThePayment) {
        switchOn({{TYPE_RECHARGE_BETTER, ""}});
        openActivity(TYPE_RECHARGE_BETTER);
        server.push<pb::DseHappyChargeData>("happeychargecount: 100");
        settle();
        // The hid of 3 is the outcome that the payment reply below announces, so this line gives
        // away the very crit still being revealed.
        const auto tellOwnLine = [this] { server.push<pb::DseHappyChargeBroadData>("name: \"沧海提督\" hid: 3"); };
        if (toldBeforeThePayment) tellOwnLine();
        server.push<pb::DseHappyChargeResData>("res: 0 happeychargeid: 3");
        if (!toldBeforeThePayment) tellOwnLine();
        // A foreign line in mid-run makes the strip redraw. Without it the own name could be
        // missing merely because nothing had been redrawn yet.
        server.push<pb::DseHappyChargeBroadData>("name: \"怒涛\" hid: 7");
        settle();
        EXPECT_TRUE(shows("怒涛"));
        EXPECT_FALSE(shows("沧海提督"));
        // Ten seconds outlast the highlight's run. The single dialog is the reveal, and from then
        // on the own line may stand in the strip.
        advance(10);
        ASSERT_EQ(prompts.dialogs.size(), 1u);
        EXPECT_TRUE(shows("沧海提督"));
    }

    /// Opens records of these groups, from a minute ago for a week, and rebuilds the list at once.
    void switchOn(const std::vector<std::pair<int, std::string>>& groups) {
        pb::DseFuncSwitch message;
        for (const auto& [group, para] : groups) {
            pb::FuncSwitchData& record = *message.add_funcswitch();
            // The record is already part of the message here, so funcswitch_size() counts it: ids
            // run 1, 2, 3 and stay distinct when several groups are opened together.
            record.set_id(message.funcswitch_size());
            record.set_enable(true);
            record.set_group(group);
            record.set_start_time(kNow - 60);
            record.set_end_time(kNow + 7 * kSecondsPerDay);
            record.set_day("-1");
            record.set_channel("-1");
            record.set_plat("-1");
            // An activity's own parameter: the daily recharge takes its product from it and the
            // spending rebate its version. Tests whose activity needs none pass an empty string.
            record.set_para(para);
        }
        server.push(message);
        // Both events follow the push, as the list is rebuilt from the switches that the message
        // brought.
        postEvent(event::LimitActivity_ClickUpdate{});
        postEvent(event::LimitActivity_UpdateData{});
    }

    // Opens an activity's page and settles, so that the caller can read or tap it at once. The
    // activity has to be available already, through switchOn() or, for the recruit ones, through
    // the registration time.
    void openActivity(int type) {
        postEvent(event::LimitActivity_OpenView{type});
        settle();
    }

    // Records dialogs and toasts. As a member initialiser it runs before the constructor's body,
    // so the fake is in place before any screen is installed.
    FakePrompts& prompts = FakePrompts::install();
};

// Each box owns an equal share of the bar, filled in proportion between its neighbours'
// thresholds. With four boxes, 5000 is half the way to 10000 and gives half of 0.25, or 0.125.
// 55000 is half the way from 10000 to 100000 and gives 0.25 + 0.125 = 0.375.
TEST(RechargeRulesTest, TheCritBarFillsAQuarterForEachBoxWhateverTheGaps) {
    const std::vector<int> boxes = {10000, 100000, 500000, 1000000};
    EXPECT_DOUBLE_EQ(critProgress(boxes, 0), 0);
    EXPECT_DOUBLE_EQ(critProgress(boxes, 5000), 0.125);
    EXPECT_DOUBLE_EQ(critProgress(boxes, 55000), 0.375);
    EXPECT_DOUBLE_EQ(critProgress(boxes, 500000), 0.75);
    // A count beyond the dearest box stays at a full bar.
    EXPECT_DOUBLE_EQ(critProgress(boxes, 2000000), 1);
    // Without boxes there is no share to divide by, and the result is 0 rather than a NaN.
    EXPECT_DOUBLE_EQ(critProgress({}, 100), 0);
}

// Spent gold, spent diamonds and the gold cap go in, and a fifth of each spending comes back with
// its fraction dropped. 24 diamonds give 4, and 4 of either give 0, which makes the packet empty.
// A fifth of 70000000 gold would be 14000000, so the cap of 12000000 takes over.
TEST(RechargeRulesTest, ARedPacketIsAFifthWithTheGoldCapped) {
    const RedPacket small = redPacketOf(4, 24, 12000000);
    EXPECT_EQ(small.gold, 0);
    EXPECT_EQ(small.diamonds, 4);
    EXPECT_EQ(redPacketOf(70000000, 0, 12000000).gold, 12000000);
    EXPECT_TRUE(redPacketOf(4, 4, 12000000).isEmpty());
}

// Card n is today's twice: on day n, while its spending is counted, and on day n + 4, when its
// packet is due. So card 1 is today's on days 1 and 5, and by day 6 an unclaimed packet of it has
// expired, unless it was empty, while card 4 still waits without a stamp.
TEST(RechargeRulesTest, EachRedPacketCardShowsThePanelOfItsDay) {
    using Panel = RedPacketCard::Panel;
    using Stamp = RedPacketCard::Stamp;
    struct Case {
        int card, index;
        bool paid, claimed, empty;
        Panel panel;
        bool claimable;
        Stamp stamp;
    };
    const Case cases[] = {
        {1, 1, false, false, true, Panel::Today, false, Stamp::None},
        {2, 1, false, false, true, Panel::Closed, false, Stamp::None},
        {1, 3, true, false, false, Panel::OtherDay, false, Stamp::None},
        {1, 5, true, false, false, Panel::Today, true, Stamp::None},
        {1, 5, true, true, false, Panel::Today, false, Stamp::Claimed},
        {1, 6, true, false, false, Panel::OtherDay, false, Stamp::Expired},
        {1, 6, true, false, true, Panel::OtherDay, false, Stamp::None},
        {2, 6, false, false, true, Panel::Closed, false, Stamp::None},
        {4, 6, true, false, false, Panel::OtherDay, false, Stamp::None},
    };
    for (const Case& each : cases) {
        const RedPacketCard shown = redPacketCard(each.card, each.index, each.paid, each.claimed, each.empty);
        // The message names card and day alone. Card 1 has two rows each for days 5 and 6, which
        // differ in claimed or in empty, so there the expected value tells which row failed.
        EXPECT_EQ(shown.panel, each.panel) << each.card << " on day " << each.index;
        EXPECT_EQ(shown.claimable, each.claimable) << each.card << " on day " << each.index;
        EXPECT_EQ(shown.stamp, each.stamp) << each.card << " on day " << each.index;
    }
}

// The arguments are the day asked about, the days counted so far, whether that day is paid and
// whether it is claimed, the date of the last payment if there was one, and today's date.
TEST(RechargeRulesTest, TheNextStreakDayIsPayableOnlyOnAnotherDate) {
    EXPECT_EQ(streakDay(1, 0, false, false, std::nullopt, 15), StreakDay::Payable);
    EXPECT_EQ(streakDay(2, 0, false, false, std::nullopt, 15), StreakDay::Ahead);
    EXPECT_EQ(streakDay(1, 1, true, false, 15, 15), StreakDay::Claimable);
    // The pair that carries the rule: with one day counted, day 2 is still ahead on the date of
    // the last payment, 15, and becomes payable on the 16th.
    EXPECT_EQ(streakDay(2, 1, false, false, 15, 15), StreakDay::Ahead);
    EXPECT_EQ(streakDay(2, 1, false, false, 15, 16), StreakDay::Payable);
    EXPECT_EQ(streakDay(3, 3, true, true, 14, 16), StreakDay::Claimed);
    // From the 14th to the 16th a whole date is skipped, yet day 4 is payable. The date has to
    // differ, not to be the next one.
    EXPECT_EQ(streakDay(4, 3, false, false, 14, 16), StreakDay::Payable);
    // Day 2 lies within the four days counted and was not paid, so it can no longer be made up.
    EXPECT_EQ(streakDay(2, 4, false, false, 14, 16), StreakDay::Missed);
}

// A paid crit defers redraws while its highlight runs; any close of the result dialog ends that.
TEST_F(RechargeScreensTest, ADismissedCritResultStillRedrawsTheNewestState) {
    switchOn({{TYPE_RECHARGE_BETTER, ""}});
    openActivity(TYPE_RECHARGE_BETTER);
    server.push<pb::DseHappyChargeData>("happeychargecount: 100 happeychargetype: 1");
    settle();
    EXPECT_EQ(textOf("txt_leiji_2"), "100");

    server.push<pb::DseHappyChargeResData>("res: 0 happeychargeid: 3");
    // The new total arrives while the highlight runs. The page has to remember it without drawing
    // it, or the count would betray the outcome before the reveal.
    server.push<pb::DseHappyChargeData>("happeychargecount: 310 happeychargetype: 1");
    settle();
    EXPECT_EQ(textOf("txt_leiji_2"), "100");
    advance(10);
    ASSERT_EQ(prompts.dialogs.size(), 1u);
    EXPECT_EQ(prompts.dialogText(), "恭喜您获得了210钻石！");
    // The dialog is dismissed, not confirmed: if the release hung on the confirm button alone, the
    // page would stay at 100.
    prompts.dismiss();
    settle();
    EXPECT_EQ(textOf("txt_leiji_2"), "310");
    screenshot("recharge_crit");
}

// Until the first state the page has no group, so it names no least outcome rather than its bare pattern.
TEST_F(RechargeScreensTest, TheCritNamesItsLeastOutcomeOnlyOnceTheStateHasCome) {
    switchOn({{TYPE_RECHARGE_BETTER, ""}});
    openActivity(TYPE_RECHARGE_BETTER);
    EXPECT_FALSE(findShown("txt_huode"));
    // No happeychargetype is set here, and the page still settles on a group, whose least outcome
    // is 80 diamonds.
    server.push<pb::DseHappyChargeData>("happeychargecount: 100");
    settle();
    EXPECT_EQ(textOf("txt_huode"), "至少获得80钻石");
    EXPECT_TRUE(findShown("txt_huode"));
}

// Another captain's line during the run brings the strip up to date, but the player's own crit waits for the reveal,
// whether the server tells of it after the payment or before.
TEST_F(RechargeScreensTest, TheOwnCritStaysOutOfTheStripUntilTheRunEnds) {
    expectOwnCritHeldBackByTheRun(false);
}

// The own line and the payment reply are pushed without a settle() between them. The line is thus
// already held by the model when the run starts, and must not slip into the strip with the redraw
// that the other captain's line causes.
TEST_F(RechargeScreensTest, AnOwnCritToldBeforeItsPaymentStaysOutUntilTheRunEnds) {
    expectOwnCritHeldBackByTheRun(true);
}

// Outcome 12 belongs to no slot of the group, so there is nothing to highlight. No run may begin,
// for a run without an end would hold back the later state of 200 and leave the page at 100.
TEST_F(RechargeScreensTest, ACritOutcomeOutsideTheGroupRunsNothing) {
    switchOn({{TYPE_RECHARGE_BETTER, ""}});
    openActivity(TYPE_RECHARGE_BETTER);
    server.push<pb::DseHappyChargeData>("happeychargecount: 100");
    server.push<pb::DseHappyChargeResData>("res: 0 happeychargeid: 12");
    server.push<pb::DseHappyChargeData>("happeychargecount: 200");
    settle();
    EXPECT_EQ(textOf("txt_leiji_2"), "200");
    advance(10);
    EXPECT_TRUE(prompts.dialogs.empty());
}

TEST_F(RechargeScreensTest, AReachedCritBoxIsClaimedOnlyInTheDearerGroup) {
    switchOn({{TYPE_RECHARGE_BETTER, ""}});
    openActivity(TYPE_RECHARGE_BETTER);
    server.push<pb::DseHappyChargeData>("happeychargecount: 55000");
    settle();
    tap("img_baoxiang1_2");
    EXPECT_EQ(prompts.lastToast(), "捐献更高档位后方可领取宝箱");
    // The refusal is decided on the page, and no request leaves for the server.
    EXPECT_TRUE(server.sent<pb::DceHappyCharge>().empty());

    // The total is the same as before and just the group changes, so the claim that now goes out
    // is due to the group alone.
    server.push<pb::DseHappyChargeData>("happeychargecount: 55000 happeychargetype: 2");
    settle();
    tap("img_baoxiang1_2");
    EXPECT_EQ(server.lastSent<pb::DceHappyCharge>().id(), 1);
}

// The description names the price of the switch's product: its own up to the fifth, the dearest from the sixth.
TEST_F(RechargeScreensTest, TheDailyRechargeNamesOnlyAProductThatExists) {
    // A product number above the table's end falls back to the dearest, so 8 reads like 6. Zero, a
    // negative number and text that is no number name no product, and the description speaks of
    // today's pack instead of a price.
    const std::pair<std::string, std::string> cases[] = {{"3", "98元"},     {"6", "648元"},     {"8", "648元"},
                                                         {"0", "今日礼包"}, {"-2", "今日礼包"}, {"x", "今日礼包"}};
    for (const auto& [para, named] : cases) {
        switchOn({{TYPE_DAILY_RECHARGE, para}});
        openActivity(TYPE_DAILY_RECHARGE);
        EXPECT_NE(textOf("txt_miaoshu1").find(named), std::string::npos) << para << ": " << textOf("txt_miaoshu1");
        tap("btn_close");
        settle();
        // The old page gets time to go before the next parameter opens a new one, so that textOf()
        // reads the new description.
        advance(0.5);
    }
}

TEST_F(RechargeScreensTest, TheDailyRechargeShowsTheChestsTheServerMarks) {
    switchOn({{TYPE_DAILY_RECHARGE, "3"}});
    openActivity(TYPE_DAILY_RECHARGE);
    // Day 1 is claimed, day 2 can be claimed and day 3 is neither. A chest's pictures are named by
    // day and then state: _1 locked, _2 ready and _3 claimed.
    server.push<pb::DseEveryDayChargeData>(
        "todaycharge: true hisdata { isreward: true } hisdata { canreward: true } hisdata {}");
    settle();
    EXPECT_TRUE(findShown("btn_lingqu"));
    EXPECT_TRUE(findShown("img_baoxiang1_3"));
    EXPECT_TRUE(findShown("img_light2"));
    tap("img_baoxiang2_2");
    EXPECT_EQ(server.lastSent<pb::DceEveryDayCharge>().getdays(), 2);
    // Day 3 is locked, so the tap sends nothing, and the one request counted below is still that
    // of day 2.
    tap("img_baoxiang3_1");
    settle();
    EXPECT_TRUE(server.sent<pb::DceEveryDayCharge>().size() == 1);
    screenshot("recharge_daily");

    // A shorter list locks the days it leaves out, rather than keeping what they showed.
    server.push<pb::DseEveryDayChargeData>("todaycharge: true hisdata { isreward: true }");
    settle();
    EXPECT_TRUE(findShown("img_baoxiang1_3"));
    // Day 2 was ready a moment ago. Left out of the list, it has to fall back to its locked
    // picture and lose its glow, or the player could tap for a chest that the server no longer
    // offers.
    EXPECT_TRUE(findShown("img_baoxiang2_1"));
    EXPECT_FALSE(findShown("img_baoxiang2_2"));
    EXPECT_FALSE(findShown("img_light2"));
}

// Only 0 opens the claimed gift; a code below 0 or past the table opens nothing, and says nothing.
TEST_F(RechargeScreensTest, TheDailyRechargeOpensAGiftOnlyFor0) {
    // The recorder has to exist before the first reply is pushed, since it can hold just those
    // openings that happen during its life.
    Opened<route::ActivityRewardInfoPanel> gifts;
    switchOn({{TYPE_DAILY_RECHARGE, "3"}});
    openActivity(TYPE_DAILY_RECHARGE);
    // Empties the toasts gathered while the page opened, so that the exact match below sees those
    // of the three replies alone.
    prompts.takeToasts();
    // Code 2 has a refusal text, while -1 and 4 lie outside the table on either side. Three
    // replies therefore leave exactly one toast and no gift.
    for (const char* code : {"res: 2", "res: -1", "res: 4"}) {
        server.push<pb::DseEveryDayCharge>(fmt::format("{} type: 2 getdays: 2", code));
    }
    settle();
    EXPECT_THAT(prompts.takeToasts(), testing::ElementsAre("无法领取"));
    EXPECT_TRUE(gifts.empty());
    server.push<pb::DseEveryDayCharge>("res: 0 type: 2 getdays: 2");
    settle();
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0].actID, EverydaychargeTemplate::findOrBlank(2).awardid);

    // A reply that does not echo the claim is about the one sent: today's gift, then the third day's box.
    server.push<pb::DseEveryDayChargeData>("todaycharge: true hisdata {} hisdata {} hisdata { canreward: true }");
    settle();
    tap("btn_lingqu");
    ASSERT_EQ(server.lastSent<pb::DceEveryDayCharge>().type(), 1);
    // This reply has neither type nor day, whose defaults would name no gift. The page has to go
    // by its last request, of type 1 here and for day 3 further down.
    server.push<pb::DseEveryDayCharge>("res: 0");
    settle();
    tap("img_baoxiang3_2");
    ASSERT_EQ(server.lastSent<pb::DceEveryDayCharge>().getdays(), 3);
    server.push<pb::DseEveryDayCharge>("res: 0");
    settle();
    ASSERT_EQ(gifts.size(), 3u);
    // Today's gift comes from the chargegift column and a day's box from awardid, so a mix-up of
    // the two kinds of claim would show in these ids.
    EXPECT_EQ(gifts[1].actID, EverydaychargeTemplate::findOrBlank(1).chargegift);
    EXPECT_EQ(gifts[2].actID, EverydaychargeTemplate::findOrBlank(3).awardid);
}

// Version 2's tiers are numbered from 1 in request, reply and list alike.
TEST_F(RechargeScreensTest, TheSpendingRebateClaimsAndShowsTheRunningVersionsTier) {
    switchOn({{TYPE_CONSUMBER_REBATE, "2"}});
    openActivity(TYPE_CONSUMBER_REBATE);
    // 12000 spent covers the 10000 tier, and tiers 1 and 2 are already drawn. The 5000 tier is
    // number 3 of this version and the 10000 tier number 4, so both can still be claimed.
    server.push<pb::DseCostRewardData>("costcount: 12000 drawlist: [1, 2]");
    settle();
    ASSERT_TRUE(inRow<Button>("消费10000钻石", "Button_receive"));
    EXPECT_TRUE(inRow<Button>("消费10000钻石", "Button_receive")->isEnabled());
    tapInRow("消费5000钻石", "Button_receive");
    EXPECT_EQ(server.lastSent<pb::DceCostReward>().id(), 3);
    server.push<pb::DseCostReward>("res: 0 id: 4");
    settle();
    // The success may be told on the page or by a toast, and either will do.
    EXPECT_TRUE(shows("领奖成功") || prompts.lastToast() == "领奖成功");
}

TEST_F(RechargeScreensTest, TheExchangeRefusesWhatCannotBeBoughtBeforeThePicker) {
    switchOn({{TYPE_GETGIFT_CHARGE, ""}});
    openActivity(TYPE_GETGIFT_CHARGE);
    server.push<pb::DseDailyRechargeData>("times30: 1 times98: 0");
    // The two lists run in parallel: item 1 was exchanged once, which uses up its limit. The score
    // of 9000 leaves the limit as the one reason for the refusal.
    server.push<pb::DseDailyRechargeExchangeData>("score: 9000 exchangeids: [1] exchangetimes: [1]");
    settle();
    tap("Button_trade");
    settle();
    screenshot("recharge_exchange_list");
    ASSERT_TRUE(inRow<Label>("E-50", "Text_exchangeTimes"));
    EXPECT_EQ(inRow<Label>("E-50", "Text_exchangeTimes")->getString(), "兑换已达上限");
    tapInRow("E-50", "Button_exchange");
    EXPECT_EQ(prompts.lastToast(), "兑换已达上限");
    // An item without an exchange on record does reach the picker, which shows that the refusal
    // above was for E-50 and not for the whole list.
    tapInRow("王牌招募令", "Button_exchange");
    settle();
    EXPECT_TRUE(findShown("btn_sure"));
    screenshot("recharge_exchange");
}

// E-50 may be exchanged once, and what is left is the limit less the count: 1 - (-2147483648) =
// 2147483649. That is beyond a 32-bit int, so the subtraction has to be done in a wider type, or
// it would overflow.
TEST_F(RechargeScreensTest, AnExchangeCountBelowAnySenseLeavesTheLimitAndOneMore) {
    switchOn({{TYPE_GETGIFT_CHARGE, ""}});
    openActivity(TYPE_GETGIFT_CHARGE);
    server.push<pb::DseDailyRechargeData>("times30: 1 times98: 0");
    server.push<pb::DseDailyRechargeExchangeData>("score: 9000 exchangeids: [1] exchangetimes: [-2147483648]");
    settle();
    tap("Button_trade");
    settle();
    ASSERT_TRUE(inRow<Label>("E-50", "Text_exchangeTimes"));
    EXPECT_NE(inRow<Label>("E-50", "Text_exchangeTimes")->getString().find("2147483649"), std::string::npos);
}

// Pack 2 is bought with today's reward open, so its button sends the claim. Pack 3 is bought with
// the reward taken, so its button is disabled. The pack that the message leaves out can still be
// bought.
TEST_F(RechargeScreensTest, ABoughtPackTurnsIntoItsDailyClaim) {
    switchOn({{TYPE_SINGLE_RECHARGE, ""}});
    openActivity(TYPE_SINGLE_RECHARGE);
    server.push<pb::DseSpecialSupplyData>(
        "data { id: 2 canBuy: false awarded: 2 } data { id: 3 canBuy: false awarded: 1 }");
    settle();
    tapInRow("目标，红舰！", "btn_goumai");
    EXPECT_EQ(server.lastSent<pb::DceSpecialSupplyAward>().id(), 2);
    ASSERT_TRUE(inRow<Button>("王牌出击！", "btn_goumai"));
    EXPECT_FALSE(inRow<Button>("王牌出击！", "btn_goumai")->isEnabled());
    EXPECT_TRUE(inRow<Button>("超值！超值！", "btn_goumai")->isEnabled());
}

// A pack's description takes its own band, so the rewards, prices and buttons of the packs stand level beside one
// that has none.
TEST_F(RechargeScreensTest, PacksWithAndWithoutADescriptionKeepTheirRewardsAndButtonsLevel) {
    switchOn({{TYPE_SINGLE_RECHARGE, ""}});
    openActivity(TYPE_SINGLE_RECHARGE);
    for (const char* name : {"node1", "txt_xianjia", "btn_goumai"}) {
        const Node* bare = inRow<Node>("超值！超值！", name);
        const Node* described = inRow<Node>("目标，红舰！", name);
        ASSERT_TRUE(bare && described) << name;
        // World boxes are compared, as the two nodes sit in different rows whose local positions
        // would not show a shift between them.
        EXPECT_FLOAT_EQ(bare->getWorldBox().center().y, described->getWorldBox().center().y) << name;
    }
}

// The offer cards stand wholly within their list, borders and all, on the recruit privilege too, whose list the note
// beneath it makes lower.
TEST_F(RechargeScreensTest, TheOfferCardsStandWhollyWithinTheirList) {
    // The recruit privilege, the second page of the loop, needs a newly registered player and the
    // activity data pushed next; the first page does without them.
    PlayerData::get().regtime = kNow;
    server.push<pb::DseActivityData>("newuserSpecial: 7");
    for (const auto& [type, title] :
         {std::pair{TYPE_SINGLE_RECHARGE, "单笔充值"}, {TYPE_NEW_RECRUIT_CHARGE, "新兵特权"}}) {
        switchOn({{type, ""}});
        openActivity(type);
        ASSERT_TRUE(shows(title)) << type;
        const Node* list = findShown("Panel_list_res");
        const Node* card = inRow<Node>("超值！超值！", "img_bg_1");
        ASSERT_TRUE(list && card) << type;
        const Rect within = list->getWorldBox();
        const Rect box = card->getWorldBox();
        // Just the lower and upper edges are compared, for it is the height of the list that the
        // recruit page's note takes from.
        EXPECT_GE(box.y, within.y) << type;
        EXPECT_LE(box.top(), within.top()) << type;
    }
}

// Each state picks the tab: the cheaper tier only while it alone has counted recharges.
TEST_F(RechargeScreensTest, EachGiftStateSelectsTheTierItCounts) {
    switchOn({{TYPE_GETGIFT_CHARGE, ""}});
    openActivity(TYPE_GETGIFT_CHARGE);
    EXPECT_EQ(textOf("Text_trade"), "-") << "the points are yet to come";
    server.push<pb::DseDailyRechargeData>("times30: 2 times98: 0");
    // A score of 0 has arrived and is shown as 0, unlike the dash for a score still unknown.
    server.push<pb::DseDailyRechargeExchangeData>("score: 0");
    settle();
    EXPECT_EQ(textOf("Text_trade"), "0");
    ASSERT_TRUE(findShown("CheckBox_2"));
    // CheckBox_2 is the 30 tier, counted by times30, and CheckBox_1 the dearer one, counted by
    // times98. Two of four counted leaves 2/4.
    EXPECT_TRUE(static_cast<Button*>(findShown("CheckBox_2"))->isSelected());
    EXPECT_EQ(textOf("Text_40_count"), "剩余2/4");
    // Now both tiers have counts, and the dearer one takes the tab, with 4 - 1 = 3 gifts left.
    server.push<pb::DseDailyRechargeData>("times30: 2 times98: 1");
    settle();
    EXPECT_TRUE(static_cast<Button*>(findShown("CheckBox_1"))->isSelected());
    EXPECT_EQ(textOf("Text_39_count"), "剩余3/4");
    // The terms of a tier stand in white, their figures too, at the size the rules give them.
    for (const char* piece : {"每充值1笔", "198", "仅限198元档"}) {
        const std::optional<TextRun> run = runShowing(piece);
        // The run is optional and is read right below, so a missing piece has to end the test
        // here.
        ASSERT_TRUE(run) << piece;
        EXPECT_EQ(run->color, palette::white) << piece;
        EXPECT_EQ(run->fontSize, 20.f) << piece;
    }
    screenshot("recharge_gift");
}

TEST_F(RechargeScreensTest, TheFollowForAGiftPopupWritesItsSentenceInWhiteAndTheGiftInGreen) {
    switchOn({{TYPE_GETGIFT_WECHAT, ""}});
    openActivity(TYPE_GETGIFT_WECHAT);
    const std::optional<TextRun> gift = runShowing("微信大礼包");
    ASSERT_TRUE(gift);
    EXPECT_EQ(gift->color, Color::rgb(0x00B050));
    const std::optional<TextRun> words = runShowing("您可关注微信公众号[Tarnholm]-[福利活动]-[");
    ASSERT_TRUE(words);
    EXPECT_EQ(words->color, palette::white);
    EXPECT_EQ(words->fontSize, 20.f);
}

// The notice comes from the notify flag alone, with no activity switched on or opened. Type 2 is
// the 198 tier, whose count of 1 leaves 3 of its 4 gifts. This step has fewer than four rewards,
// so the fourth slot stays hidden.
TEST_F(RechargeScreensTest, ACountedRechargeShowsItsStepsGiftInANotice) {
    server.push<pb::DseDailyRechargeData>("notify: true type: 2 times98: 1 cash: 1980");
    settle();
    EXPECT_EQ(textOf("tips"), "充值198元成功，该档位还可领取3次");
    EXPECT_EQ(textOf("tips_Copy"), "获得1980钻石");
    EXPECT_TRUE(findShown("ProjectNode_1"));
    EXPECT_FALSE(findShown("ProjectNode_4"));
    screenshot("recharge_gift_notice");
}

// A count past the end of its ladder leaves nothing to get, not fewer than nothing.
TEST_F(RechargeScreensTest, ACountPastTheLadderLeavesNoGiftsToGet) {
    switchOn({{TYPE_GETGIFT_CHARGE, ""}});
    openActivity(TYPE_GETGIFT_CHARGE);
    // Both ladders have four steps. Without a floor the tabs would read 4 - 9 = -5 and 4 - 6 = -2.
    server.push<pb::DseDailyRechargeData>("times30: 9 times98: 6");
    settle();
    EXPECT_EQ(textOf("Text_39_count"), "剩余0/4");
    EXPECT_EQ(textOf("Text_40_count"), "剩余0/4");
    server.push<pb::DseDailyRechargeData>("notify: true type: 1 times30: 9 cash: 300");
    settle();
    EXPECT_EQ(textOf("tips"), "充值30元成功，该档位还可领取0次");
}

// The fourth step's four rewards keep their even places over the row and stand clear of each other.
TEST_F(RechargeScreensTest, ANoticeOfFourRewardsSpreadsThemWithoutOverlap) {
    server.push<pb::DseDailyRechargeData>("notify: true type: 1 times30: 4 cash: 300");
    settle();
    std::vector<Rect> boxes;
    for (int place = 1; place <= 4; ++place) {
        const Node* icon = findShown("ProjectNode_" + std::to_string(place));
        ASSERT_TRUE(icon) << place;
        // The row is 528 wide and is split into five equal parts for four icons, which puts their
        // middles at 105.6, 211.2, 316.8 and 422.4.
        EXPECT_NEAR(icon->getPosition().x, 528.f * static_cast<float>(place) / 5, .01) << place;
        boxes.push_back(icon->getWorldBox());
    }
    for (std::size_t i = 1; i < boxes.size(); ++i) {
        EXPECT_LE(boxes[i - 1].right(), boxes[i].x) << "icons " << i << " and " << i + 1;
    }
    screenshot("recharge_gift_notice_four");
}

// A gift of no known tier tells only the diamonds: no tier line, no pattern left unfilled, no items.
TEST_F(RechargeScreensTest, ANoticeOfNoKnownTierShowsOnlyTheDiamonds) {
    server.push<pb::DseDailyRechargeData>("notify: true type: 3 times30: 1 cash: 300");
    settle();
    EXPECT_FALSE(findShown("tips"));
    EXPECT_EQ(textOf("tips_Copy"), "获得300钻石");
    EXPECT_FALSE(findShown("ProjectNode_1"));
}

TEST_F(RechargeScreensTest, TheStreakEndsForTheHubOnceEveryRewardIsClaimed) {
    // The streak is opened by a fresh registration rather than by a switch, and the event makes
    // the list take the new time in.
    PlayerData::get().regtime = kNow;
    postEvent(event::LimitActivity_UpdateData{});
    openActivity(TYPE_CONTINUSOUS_RECHARGE);
    // Seven days are paid and their rewards taken, but the reward list has an eighth entry, for
    // the whole streak. It is the last one open, and Button_1 claims it as id 8.
    server.push<pb::DseRechargeEverydayData>(
        "rechargelist: [true, true, true, true, true, true, true] "
        "rewardlist: [true, true, true, true, true, true, true, false]");
    settle();
    ASSERT_TRUE(findShown("Button_1"));
    tap("Button_1");
    EXPECT_EQ(server.lastSent<pb::DceRechargeEveryday>().id(), 8);
    server.push<pb::DseRechargeEverydayData>(
        "rechargelist: [true, true, true, true, true, true, true] "
        "rewardlist: [true, true, true, true, true, true, true, true]");
    settle();
    // A negative countdown marks the activity as over, and the open page has to close with it.
    EXPECT_LT(LimitActivityManager::get().GetLaCDByID(TYPE_CONTINUSOUS_RECHARGE), 0);
    EXPECT_FALSE(findShown("Panel_listView"));
}

TEST_F(RechargeScreensTest, TheStreakLeftOpenPastMidnightOffersTheNextDay) {
    FakeServerClock::install().setTime(1512057597);  // 23:59:57 on the last of November
    // Registering at the same second makes this the streak's first day.
    PlayerData::get().regtime = 1512057597;
    postEvent(event::LimitActivity_UpdateData{});
    openActivity(TYPE_CONTINUSOUS_RECHARGE);
    server.push<pb::DseRechargeEverydayData>("rechargelist: [true] rewardlist: [true]");
    settle();
    EXPECT_FALSE(findShown("充值")) << "paid today, the next day waits for another date";
    // The clock goes from 23:59:57 to 00:00:01 and no message is pushed, so the page has to notice
    // the new date by itself.
    advance(4);
    EXPECT_TRUE(findShown("充值"));
    screenshot("recharge_streak_next_day");
}

TEST_F(RechargeScreensTest, AClaimedRedPacketListsWhatCameBack) {
    switchOn({{TYPE_REDPAPERFLY, ""}});
    openActivity(TYPE_REDPAPERFLY);
    // On day 5 the packet of the first day is due. Of its 4 gold and 24 diamonds a fifth comes
    // back: 0 gold and 4 diamonds.
    server.push<pb::DseMoneyFlyData>("index: 5 costgold: [4, 0, 0, 0] costcash: [24, 0, 0, 0] draw: [false]");
    settle();
    EXPECT_EQ(textOf("Text_packet_cash_1"), "4");
    EXPECT_EQ(textOf("Text_leftDay"), "礼包已到达");
    tap("Button_1");
    EXPECT_FALSE(server.sent<pb::DceMoneyFly>().empty());
    // The reply brings no amounts, so the reward list is worked out from the spending already
    // held. A share of 0 is left out of it.
    server.push<pb::DseMoneyFly>("res: 0");
    settle();
    EXPECT_TRUE(shows("恭喜获得"));
    EXPECT_TRUE(shows("4钻石"));
    EXPECT_FALSE(shows("0金币"));
    screenshot("recharge_packets");
}

// The today card's line on today's spending is gone once the packets have come; its figures then stand level with
// those of the other days.
TEST_F(RechargeScreensTest, TheRedPacketCardsStandLevelOnAPacketDay) {
    switchOn({{TYPE_REDPAPERFLY, ""}});
    openActivity(TYPE_REDPAPERFLY);
    server.push<pb::DseMoneyFlyData>("index: 6 costgold: [100, 500, 0, 0] costcash: [100, 50, 0, 0]");
    settle();
    // These suffixes name the panel, not the day: _2 is the panel of another day and _1 the one of
    // today. On day 6 that sets card 2, whose packet is due, against a card beside it.
    const Node* earlier = findShown("Text_cost_date_2");
    const Node* today = findShown("Text_cost_date_1");
    ASSERT_TRUE(earlier && today);
    EXPECT_FALSE(findShown("Text_date_1_1"));
    EXPECT_FLOAT_EQ(today->getWorldBox().center().y, earlier->getWorldBox().center().y);
}

}  // namespace
}  // namespace zorvy
