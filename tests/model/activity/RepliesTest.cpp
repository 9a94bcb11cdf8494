/*
 * Pushes server replies into the activity models and checks what the player gets to see and what
 * the models keep. The table tests send a reply by name through expectSights, and Sights turns the
 * toasts, dialogs, popups and events it causes into one line of text to compare. The tests after
 * them look closer at single models: what a claim contains, which counts and times are kept, and
 * which replies must change nothing. The last two flood the models with extreme values and read
 * them back, to show that they hold.
 */
#include "core/events/ActivityEvents.h"
#include "core/events/AppEvents.h"
#include "core/events/CaptainEvents.h"
#include "model/activity/EventActivities.h"
#include "model/activity/ExchangeActivities.h"
#include "model/activity/LA_CrazyDiscountData.h"
#include "model/activity/LuckActivities.h"
#include "model/activity/RechargeActivities.h"
#include "model/activity/SpendingActivities.h"
#include "model/player/AreaLinks.h"
#include "routes/BagRoutes.h"
#include "routes/RewardRoutes.h"
#include "routes/WelfareRoutes.h"
#include "tables/DiscountShopTables.h"
#include "tables/RewardTables.h"
#include "tests/model/activity/ActivityTest.h"
#include "tests/support/ExtremeMessages.h"
#include "tests/support/Recorders.h"

namespace zorvy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
/// What the player sees of each reply pushed while it lives: the toasts, then the dialogs and popups that opened and
/// what the screens were told, joined by commas.
class Sights {
public:
    // Dialogs opened earlier are not reported, because the count is taken at construction. The
    // picker callback is armed here so that the first reply can already close it.
    explicit Sights(FakePrompts& prompts) : prompts_(prompts) { armPicker(); }

    // Collects the signs in a fixed order, not in the order they happened, and resets them for the
    // next reply. Expected texts must follow that order: toasts, pay dialog, picker, panels,
    // awards, part sale, then the names in told_.
    std::string take() {
        std::vector<std::string> seen = prompts_.takeToasts();
        // std::exchange stores the new count and hands back the old one, so this reports a change
        // since the last call, once, however many dialogs opened.
        if (std::exchange(dialogs_, prompts_.dialogsOpened) != prompts_.dialogsOpened) seen.emplace_back("pay dialog");
        if (!pickerOpen_) seen.emplace_back("picker closed");
        for (const auto& panel : panels_) {
            seen.push_back(fmt::format("{} {}", panel.isGift ? "gift" : "panel", panel.actID));
        }
        for (const auto& award : awards_) seen.push_back(fmt::format("award of {}", award.rewards.size()));
        if (!partSales_.empty()) seen.emplace_back("part sale");
        // The recorders stay where they are: they are emptied, not replaced.
        panels_.clear();
        awards_.clear();
        partSales_.clear();
        // These recorders are never emptied; their growing counts are compared with the last ones
        // seen. A name not seen before starts at 0 in the map.
        for (auto& [name, count] : told_) {
            if (const std::size_t now = count(); now != std::exchange(seenCounts_[name], now)) seen.push_back(name);
        }
        // A successful exchange uses its callback up, so it has to be set again before the next
        // reply.
        armPicker();
        return fmt::to_string(fmt::join(seen, ","));
    }

private:
    // Stands in for the screen's own callback: the models call it to close the purchase picker,
    // and here it only clears a flag for take() to read.
    void armPicker() {
        pickerOpen_ = true;
        ExchangeActivities::get()._buyViewLogic = [this] { pickerOpen_ = false; };
    }

    // std::function needs a callable that can be copied. Sharing the recorder by pointer allows
    // that, while the recorder itself stays in one place and lives as long as its counter.
    template <class Event>
    std::function<std::size_t()> counting(std::shared_ptr<Heard<Event>> heard) {
        return [heard] { return heard->size(); };
    }

    FakePrompts& prompts_;
    // Reads prompts_, so it must stay declared after it: members are initialised in the order of
    // their declaration.
    int dialogs_ = prompts_.dialogsOpened;
    bool pickerOpen_ = true;
    Opened<route::ActivityRewardInfoPanel> panels_;
    Opened<route::AwardDetail> awards_;
    Opened<route::PartsViewBreakEquipCommon> partSales_;
    std::map<std::string, std::size_t> seenCounts_;
    // The order of these entries is also the order of their names in the text that take() returns.
    std::vector<std::pair<std::string, std::function<std::size_t()>>> told_ = {
        {"packet taken", counting(std::make_shared<Heard<event::RedPaperFly_Success>>())},
        {"donated", counting(std::make_shared<Heard<event::ArmorArsenal_Donate>>())},
        {"wheel spun", counting(std::make_shared<Heard<event::LA_LuckyWheelAction>>())},
        {"wheel refused", counting(std::make_shared<Heard<event::LA_LuckyWheelRefused>>())},
        {"cat fed", counting(std::make_shared<Heard<event::LA_LuckyCatExchange>>())},
        {"cat refused", counting(std::make_shared<Heard<event::LA_LuckyCatRefused>>())},
        {"card turned", counting(std::make_shared<Heard<event::LimitActivity_TurnOver_Success>>())},
        {"reveal released", counting(std::make_shared<Heard<event::CaptainRecruitUnLock>>())},
        {"claimed", counting(std::make_shared<Heard<event::Activity_Update>>())},
        {"centre closed", counting(std::make_shared<Heard<event::Activity_CloseView>>())},
    };
};

/// A reply, by its message's name and fields, and what the player sees of it.
struct Case {
    std::string_view message;
    std::string_view fields;
    // An empty text is a strict claim: no toast, popup, dialog or watched event, and the picker
    // still open.
    std::string_view sees;
};

class RepliesTest : public ActivityTest {
protected:
    // One Sights serves the whole table and the models are not reset between rows, so a reply
    // meets whatever state the earlier ones left.
    void expectSights(std::initializer_list<Case> cases) {
        Sights sights(prompts);
        for (const Case& reply : cases) {
            push(reply.message, reply.fields);
            EXPECT_EQ(sights.take(), reply.sees) << reply.message << " " << reply.fields;
        }
    }
};

// Only 0 is done for every exchange and the limited shop; a code below 0 or past the texts refuses in silence. A reply
// without a code reads as 0.
TEST_F(RepliesTest, AnExchangeOrShopReplyIsDoneOnlyBy0) {
    // In these rows a finished exchange also closes the picker, while a limited shop purchase
    // shows its toast and leaves the picker alone. The rows with no fields prove that a missing
    // code counts as success.
    expectSights({
        {"DseCaptainExchange", "res: 6", "等级不足"},
        {"DseSuperExchange", "res: 7", ""},
        {"DseSuperExchange", "res: -1", ""},
        {"DseSuperExchange", "", "兑换成功,picker closed"},
        {"DseBoxExchange", "res: 3", "积分不足"},
        {"DseBoxExchange", "res: -1", ""},
        {"DseBoxExchange", "res: 5", ""},
        {"DseBoxExchange", "", "兑换成功,picker closed"},
        {"DseDailyRechargeExchange", "res: 5", "网络错误"},
        {"DseDailyRechargeExchange", "res: -1", ""},
        {"DseDailyRechargeExchange", "", "兑换成功,picker closed"},
        {"DseBuyLimitShop", "res: 0", "购买成功"},
        {"DseBuyLimitShop", "res: -1", ""},
        {"DseBuyLimitShop", "", "购买成功"},
    });
}

// Every recharge claim is done only by 0: a code below 0 or past the texts opens no gift and says nothing.
TEST_F(RepliesTest, ARechargeClaimIsDoneOnlyBy0) {
    // Success looks different by claim: the daily recharge shows a toast, while the recharge
    // manners and the new player's special open a gift panel. Id 99 shows nothing even with code
    // 0, and the last row succeeds without any code.
    expectSights({
        {"DseRechargeEveryday", "id: 1 res: 1", "本日未充值"},
        {"DseRechargeEveryday", "id: 1 res: -1", ""},
        {"DseRechargeEveryday", "id: 1 res: 5", ""},
        {"DseRechargeEveryday", "id: 1 res: 0", "领奖成功"},
        {"DseRechargeReward", "id: 99 res: 0", ""},
        {"DseRechargeReward", "id: 1 res: 2", "充值不足"},
        {"DseRechargeReward", "id: 1 res: -3", ""},
        {"DseRechargeManners", "id: 9 res: -3", ""},
        {"DseRechargeManners", "id: 9 res: 5", ""},
        {"DseRechargeManners", "id: 9 res: 0", "gift 1862"},
        {"DseSpecialSupplyAward", "res: 2", "今日奖励已领取"},
        {"DseSpecialSupplyAward", "id: 3 res: 3", ""},
        {"DseSpecialSupplyAward", "id: 3 res: -1", ""},
        {"DseNewUserSpecialAward", "id: 2 res: -1", ""},
        {"DseNewUserSpecialAward", "id: 2", "gift 1212"},
    });
}

TEST_F(RepliesTest, ASpendingClaimIsDoneOnlyBy0) {
    // The cost reward claims below are made while the rebate is running, with parameter 2.
    switchOn({record(TYPE_CONSUMBER_REBATE, "2")});
    // Id 13 shows the success toast and no award popup, unlike id 3 in ClaimsShowWhatTheyGave. A
    // taken money packet has no toast at all; only its event tells of it.
    expectSights({
        {"DseCostReward", "res: 0 id: 13", "领奖成功"},
        {"DseCostReward", "res: 2 id: 3", "消费不足"},
        {"DseCostReward", "res: -1 id: 3", ""},
        {"DseCostReward", "res: 5 id: 3", ""},
        {"DseMoneyFly", "res: 4", ""},
        {"DseMoneyFly", "res: 2", "未到领奖时间"},
        {"DseMoneyFly", "res: -1", ""},
        {"DseMoneyFly", "", "packet taken"},
    });
}

// The draws and games of luck are done only by 0: any other code is refused, and its screen is told so.
TEST_F(RepliesTest, ADrawOrGameOfLuckIsDoneOnlyBy0) {
    // The wheel and the cat tell their screens of any refusal, even by a code without a text such
    // as -1, and wheel code 3 adds a toast. Arsenal code 5 opens the part sale in place of a
    // toast. For the captain draw it is a refusal that releases the reveal; a success releases
    // nothing here.
    expectSights({
        {"DseRealArsenal", "res: 0", "捐献成功,donated"},
        {"DseRealArsenal", "res: 3", "钻石不足"},
        {"DseRealArsenal", "res: 5", "part sale"},
        {"DseRealArsenal", "res: -1", ""},
        {"DseRealArsenal", "res: 6", ""},
        {"DseLuckyWheel", "res: 2", "wheel refused"},
        {"DseLuckyWheel", "res: 3", "今日已经抽过该档,wheel refused"},
        {"DseLuckyWheel", "res: -1 type: 2", "wheel refused"},
        {"DseLuckyWheel", "res: 0 type: 2", "wheel spun"},
        {"DseExchangeLuckyCat", "res: 2", "cat refused"},
        {"DseExchangeLuckyCat", "res: -1 index: 1 getcash: 50", "cat refused"},
        {"DseExchangeLuckyCat", "res: 0 index: 1 getcash: 50", "cat fed"},
        {"DseTurnover", "res: 3", "今日已翻过"},
        {"DseTurnover", "res: -1 num: 4", ""},
        {"DseTurnover", "res: 0 num: 4", "card turned"},
        {"DseTurnoverReward", "res: 4", "本日未翻牌"},
        {"DseTurnoverReward", "res: -1 gold: 77", ""},
        {"DseLimitCaptain", "res: 6", "reveal released"},
        {"DseLimitCaptain", "res: -1", "reveal released"},
        {"DseLimitCaptain", "res: 0", ""},
    });
}

TEST_F(RepliesTest, ARefusedDrawKeepsTheLastDrawsPoints) {
    // A reference into the model, so it shows what is stored after each push.
    const pb::DseLimitCaptain& last = LuckActivities::get()._limitCaptain;
    push("DseLimitCaptain", "res: 0 score: 40");
    // Both refusals carry a score of 0. Had either been stored, the 40 points and the code 0 of
    // the last good draw would be gone.
    for (const char* refusal : {"res: 3 score: 0", "res: -1 score: 0"}) push("DseLimitCaptain", refusal);
    EXPECT_EQ(last.score(), 40);
    EXPECT_EQ(last.res(), 0);
}

// The limited challenge, the festival days and the expedition's reset are done only by 0; the server-open seven days
// are refused only above 0. A reply without a code reads as 0.
TEST_F(RepliesTest, AnEventReplyIsDoneByItsOwnRule) {
    // The successful special purchase shows nothing here because no seven-day data has been
    // pushed, so there is no day 2 to mark as bought; with data,
    // ASevenDayReplyChangesOnlyWhatItNames gets its toast. The competition award is silent on
    // success too, as far as Sights can tell.
    expectSights({
        {"DseGetLimitFight", "res: 2", "未完成关卡"},
        {"DseGetLimitFight", "res: -1", ""},
        {"DseGetLimitFight", "", "领奖成功"},
        {"DseSevenDays", "res: 5", "活动关闭"},
        {"DseSevenDays", "res: 6", ""},
        {"DseSevenDays", "res: -1", ""},
        {"DseSevenDays", "", "领奖成功"},
        {"DseFightCompetitionAward", "res: 0", ""},
        {"DseFightCompetitionAward", "res: 5", "积分或排名不足"},
        {"DseFightCompetitionAward", "res: -1", ""},
        {"DseBuySpecial", "result: 3", "钻石不足"},
        {"DseBuySpecial", "result: 0 buydays: 2", ""},
        {"DseExpeditionReset", "res: 0", "重置成功"},
        {"DseExpeditionReset", "res: 1", ""},
        {"DseExpeditionReset", "res: -1", ""},
        {"DseExpeditionReset", "", "重置成功"},
    });
}

// A welfare claim, the five-star reply and the growth plan are done only on 0, and their codes without a text show
// nothing.
TEST_F(RepliesTest, AWelfareReplyIsDoneByItsOwnRule) {
    // Growth plan code 3 opens the pay dialog rather than showing a text. Five-star codes 2 and 4
    // share one text, and success closes the activity centre. The recruit reply carries its code
    // in ret, not in res.
    expectSights({
        {"DseActivity", "res: 6 id: 9", "未购买"},
        {"DseActivity", "res: 7 id: 7", ""},
        {"DseActivity", "res: -1 id: 7", ""},
        {"DseActivity", "res: 0 id: 7", "panel 7,claimed"},
        {"DseBuyGrowUp", "res: 2", "vip等级不足"},
        {"DseBuyGrowUp", "res: 3", "pay dialog"},
        {"DseBuyGrowUp", "res: -1", ""},
        {"DseBuyGrowUp", "", "购买成功"},
        {"DseFiveStarJudge", "res: 4", "已领过"},
        {"DseFiveStarJudge", "res: 0", "centre closed"},
        {"DseFiveStarJudge", "res: 2", "已领过"},
        {"DseFiveStarJudge", "res: -1", ""},
        {"DseRecruitRet", "ret: 11", "openid无效"},
    });
}

TEST_F(RepliesTest, OnlyASuccessfulExchangeClosesThePicker) {
    ExchangeActivities& exchanges = ExchangeActivities::get();
    int closings = 0;
    exchanges._buyViewLogic = [&] { ++closings; };
    // The refusal leaves the callback in place, the first success calls it and drops it, and the
    // second finds none: one closing, though both successes show their toast.
    for (const char* fields : {"res: 3", "res: 0", "res: 0"}) push("DseBoxExchange", fields);
    EXPECT_EQ(closings, 1);
    EXPECT_THAT(prompts.toasts, ElementsAre("积分不足", "兑换成功", "兑换成功"));

    // The two lists are matched by position: id 7 is second and gets 5. Id 8 has no count beside
    // it and reads as 0, not as something past the end.
    push("DseBoxExchangeData", "score: 9 exchangeids: [4, 7, 8] exchangetimes: [2, 5]");
    EXPECT_EQ(exchanges.getBoxExchangeTimes(7), 5);
    EXPECT_EQ(exchanges.getBoxExchangeTimes(8), 0);
}

TEST_F(RepliesTest, ClaimsShowWhatTheyGave) {
    Opened<route::ActivityRewardInfoPanel> gifts;
    Opened<route::AwardDetail> awards;
    Opened<route::PartsViewBreakEquipCommon> partSales;
    switchOn({record(TYPE_CONSUMBER_REBATE, "2")});
    push("DseRechargeManners", "id: 9 res: 0");
    push("DseNewUserSpecialAward", "id: 2 res: 0");
    push("DseCostReward", "id: 3 res: 0");
    push("DseTurnoverReward", "res: 0 gold: 77");
    push("DseRealArsenal", "res: 5");
    // Asserted rather than expected, since the next lines index into the recorder; the same holds
    // for the awards below.
    ASSERT_EQ(gifts.size(), 2u);
    EXPECT_EQ(gifts[0].actID, 1862);
    EXPECT_EQ(gifts[1].actID, 1212);
    ASSERT_EQ(awards.size(), 2u);
    // The rebate claim takes its content from a gift table, while the card reward is built from
    // the gold amount in the reply itself.
    EXPECT_EQ(awards[0].rewards, giftRewards(323));
    EXPECT_THAT(awards[1].rewards, ElementsAre(Reward{RewardKind::Gold, 0, 77}));
    EXPECT_EQ(partSales.size(), 1u);
}

TEST_F(RepliesTest, SpendingIsCountedWhileTheRebateRunsAndItsCountIsKnown) {
    const pb::DseCostRewardData& rebate = SpendingActivities::get()._expenseRewardData;
    // Runs for ten more seconds only.
    switchOn({record(TYPE_CONSUMBER_REBATE, "", 10)});
    // The spent total is not known yet, so this 100 must be dropped. Storing it would pass off a
    // part of the spending as the whole.
    ActivityLink::get().setExpenseRewardCost(100);
    EXPECT_FALSE(rebate.has_costcount());
    push("DseCostRewardData", "costcount: 400");
    ActivityLink::get().setExpenseRewardCost(100);
    // Brings the clock to the rebate's end. Of the three payments only the middle one counts: 400
    // + 100 = 500.
    skip(10);
    ActivityLink::get().setExpenseRewardCost(100);
    EXPECT_EQ(rebate.costcount(), 500);
}

TEST_F(RepliesTest, APaidDayKeepsTheTimeAtWhichItWasFirstSeen) {
    push("DseRechargeEverydayData", "rechargelist: true");
    skip(100);
    // Day one is already known as paid and keeps its first time, although it comes again 100
    // seconds later. Day three is new and gets the later time, and the unpaid day two gets none.
    // Days count from 1.
    push("DseRechargeEverydayData", "rechargelist: [true, false, true]");
    EXPECT_EQ(RechargeActivities::savedRechargeTime(1), kNow);
    EXPECT_EQ(RechargeActivities::savedRechargeTime(2), std::nullopt);
    EXPECT_EQ(RechargeActivities::savedRechargeTime(3), kNow + 100);
}

TEST_F(RepliesTest, ARefusedLuckyCatTellsItsScreen) {
    Heard<event::LA_LuckyCatExchange> takes;
    Heard<event::LA_LuckyCatRefused> refusals;
    push("DseExchangeLuckyCat", "res: 2");
    // The screen must hear of the refusal alone: a take event beside it would show a win that
    // never came.
    EXPECT_THAT(takes, IsEmpty());
    EXPECT_EQ(refusals.size(), 1u);
}

TEST_F(RepliesTest, ASevenDayReplyChangesOnlyWhatItNames) {
    Heard<event::SevenDayGetRewardCallBack> claims;
    // Comes before any seven-day data, so there is nothing to mark and no claim may be announced.
    push("DsegetSevenAward", "result: 0 eventid: 12 indexNum: 2");
    // The first day is left empty, so indexNum 2 means the second newsserseveninfo entry. There
    // event 11 is already claimed and event 12 can be claimed, which lights the dot.
    push("DseNewUserSevenData", R"(newssersevenDate { canbuyShop: true newsserseveninfo {} newsserseveninfo {
        newusersevendetail { eventid: 11 getinfo: 2 } newusersevendetail { eventid: 12 getinfo: 1 } } })");
    // Each stray names something that cannot be claimed: a task already claimed, a day past the
    // list and an unknown event. The dot must stay lit after all three.
    for (const char* stray : {"eventid: 11 indexNum: 2", "eventid: 12 indexNum: 3", "eventid: 999 indexNum: 2"}) {
        push("DsegetSevenAward", fmt::format("result: 0 {}", stray));
    }
    EXPECT_TRUE(hub.hasRedDot(TYPE_SEVENDAY_ACT));
    // Only 0 claims or buys: a result below 0 or past the texts changes nothing and says nothing.
    prompts.takeToasts();
    for (const char* refusal : {"result: -1", "result: 7"}) {
        push("DsegetSevenAward", fmt::format("{} eventid: 12 indexNum: 2", refusal));
        push("DseBuySpecial", fmt::format("{} buydays: 1", refusal));
    }
    EXPECT_TRUE(hub.hasRedDot(TYPE_SEVENDAY_ACT));
    EXPECT_TRUE(EventActivities::get()._sevenDayDatas.newssersevendate(0).canbuyshop());
    EXPECT_THAT(claims, IsEmpty());
    EXPECT_THAT(prompts.takeToasts(), IsEmpty());

    // The one reply that matches an open task by both day and event: it puts the dot out and
    // announces a single claim with its gift.
    push("DsegetSevenAward", "result: 0 eventid: 12 indexNum: 2");
    EXPECT_FALSE(hub.hasRedDot(TYPE_SEVENDAY_ACT));
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].giftid, 1671);
    // Day 1 is entry 0 of the stored list, so buydays counts from 1.
    push("DseBuySpecial", "result: 0 buydays: 1");
    EXPECT_FALSE(EventActivities::get()._sevenDayDatas.newssersevendate(0).canbuyshop());
    // Covers the claim above as well as the purchase: only the purchase shows a toast.
    EXPECT_THAT(prompts.takeToasts(), ElementsAre("购买成功"));
}

TEST_F(RepliesTest, TheDiscountShopListensOnlyWhileItIsOpen) {
    LA_CrazyDiscountData& shop = LA_CrazyDiscountData::get();
    // Sent before enter(), so the shop must not take it in.
    push("DseDiscountShopData", "");
    EXPECT_FALSE(shop.getData());

    shop.enter();
    // The price rises with the purchases made and is held at both ends: -5 costs the same 10 as 0,
    // and anything from 10 purchases up stays at 50.
    for (const auto& [paid, price] : {std::pair{-5, 10}, {0, 10}, {9, 40}, {10, 50}, {INT_MAX, 50}}) {
        push("DseDiscountShopData", fmt::format("discountcosttimes: {} id: [9999, 2, 1] buy: [false, true]", paid));
        EXPECT_EQ(shop.getData()->discountcost, price);
    }
    EXPECT_EQ(shop.getData()->curdiscount, 1000);
    // The unknown id 9999 is left out, but the flags keep their original positions: id 2 was
    // second in the list, so it takes the second flag, true, and now stands first.
    ASSERT_EQ(shop.getData()->itemList.size(), 2u);
    EXPECT_EQ(shop.getData()->itemList[0].goods->itemID, 20400);
    EXPECT_TRUE(shop.getData()->itemList[0].buy);
    push("DseRankList", "type: 15 data { list { rank: 1 } }");
    // Another ranking's list has no rows; if the shop took it in, the one row from type 15 would
    // be lost.
    push("DseRankList", "type: 16");
    EXPECT_EQ(shop.getRankData().size(), 1u);

    // One day change falls inside the visit and one after exit(). A single request in the whole
    // test shows that the closed shop no longer asks, and its data is gone by then.
    postEvent(event::Another_Day_Real{});
    push("DseDiscountShopData", "");
    shop.exit();
    postEvent(event::Another_Day_Real{});
    EXPECT_FALSE(shop.getData());
    EXPECT_THAT(server.sentNames(), ElementsAre("DceDiscountShopData"));
}

TEST_F(RepliesTest, NoExtremeMessageBreaksAModel) {
    // Outside a visit the shop ignores its messages, so without this call its handling of extremes
    // would go untested.
    LA_CrazyDiscountData::get().enter();
    // High enough to pass the level gates met in these tests, the highest being 50, so the reward
    // rules do their sums instead of stopping at the gate.
    player.level = 60;
    pushEmptyMessages(server, {"activity_", "welfare."});
    // Nothing is reset between the rounds, so the models also have to cope with jumps from one
    // extreme to the next.
    for (const int value : {INT_MIN, 0, INT_MAX}) {
        pushExtremeMessages(server, {"activity_", "welfare."}, value);
        pb::FuncSwitchData flip = record(TYPE_CONTINUSOUS);
        flip.set_start_time(INT_MIN);
        // The record parameters are text and are pushed to their limits too: a sale value at the
        // edge of int, and a rebate number far too large for any integer type.
        switchOn({flip, record(TYPE_SHOP_SALE, fmt::format("1|{}", value)), record(TYPE_CONSUMBER_REBATE, "1e30")});
        // The largest possible payment, added on top of whatever count the extreme messages left
        // behind.
        ActivityLink::get().setExpenseRewardCost(INT64_MAX);
        EXPECT_GE(ExchangeActivities::get().priceOf(*ShopDataTemplate::find(66)), 0);
        EXPECT_FALSE(welfare.GetActivityList().empty());
        for (int type = 0; type <= TYPE_SEVENDAY_ACT; ++type) {
            // The answers do not matter here, only that each rule returns for each type.
            hub.getIsHaveReward(type);
            ActivityManager::GetIsHaveReward(type);
        }
    }
}

TEST_F(RepliesTest, NoMixOfExtremesBreaksAModel) {
    LA_CrazyDiscountData::get().enter();
    player.level = 60;
    // The callback reads the models back between the mixes; its results are dropped, since
    // surviving the calls is the whole test.
    pushMixedExtremes(server, {"activity_", "welfare."}, [this] {
        ExchangeActivities::get().priceOf(*ShopDataTemplate::find(66));
        welfare.GetActivityList();
        for (int type = 0; type <= TYPE_SEVENDAY_ACT; ++type) {
            hub.getIsHaveReward(type);
            ActivityManager::GetIsHaveReward(type);
        }
        // Lets timers that the mixed messages have set run for two seconds, so what they do with
        // extreme values is tried as well.
        advance(2);
    });
}

}  // namespace
}  // namespace zorvy
