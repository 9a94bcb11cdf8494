#include "core/events/AppEvents.h"
#include "model/activity/EventActivities.h"
#include "model/activity/ExchangeActivities.h"
#include "model/activity/LA_CrazyDiscountData.h"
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

namespace zorvy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using RepliesTest = ActivityTest;

TEST_F(RepliesTest, AResultCodeShowsItsOwnTextOrNothing) {
    const std::array<std::string, 3> cases[] = {
        {"DseCaptainExchange", "res: 6", "等级不足"},
        {"DseSuperExchange", "res: 7", ""},
        {"DseBoxExchange", "res: -1", ""},
        {"DseBoxExchange", "", ""},
        {"DseBuyLimitShop", "res: 0", "购买成功"},
        {"DseRechargeEveryday", "id: 1 res: 1", "本日未充值"},
        {"DseRechargeReward", "id: 99 res: 0", ""},
        {"DseSpecialSupplyAward", "res: 2", "今日奖励已领取"},
        {"DseCostReward", "res: 0 id: 13", "领奖成功"},
        {"DseLuckyWheel", "res: 2", ""},
        {"DseLuckyWheel", "res: 3", "今日已经抽过该档"},
        {"DseRealArsenal", "res: 0", "捐献成功"},
        {"DseSevenDays", "res: 5", "活动关闭"},
        {"DseFightCompetitionAward", "res: 0", ""},
        {"DseBuySpecial", "result: 3", "钻石不足"},
        {"DseBuySpecial", "result: 0 buydays: 2", ""},
        {"DseExpeditionReset", "res: 0", "重置成功"},
        {"DseActivity", "res: 6 id: 9", "未购买"},
        {"DseBuyGrowUp", "res: 2", "vip等级不足"},
        {"DseFiveStarJudge", "res: 4", "已领过"},
        {"DseRecruitRet", "ret: 11", "openid无效"},
    };
    for (const auto& [message, fields, toast] : cases) {
        push(message, fields);
        EXPECT_EQ(fmt::to_string(fmt::join(prompts.takeToasts(), ",")), toast) << message << " " << fields;
    }
}

TEST_F(RepliesTest, OnlyASuccessfulExchangeClosesThePicker) {
    ExchangeActivities& exchanges = ExchangeActivities::get();
    int closings = 0;
    exchanges._buyViewLogic = [&] { ++closings; };
    for (const char* fields : {"res: 3", "res: 0", "res: 0"}) push("DseBoxExchange", fields);
    EXPECT_EQ(closings, 1);
    EXPECT_THAT(prompts.toasts, ElementsAre("积分不足", "兑换成功", "兑换成功"));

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
    ASSERT_EQ(gifts.size(), 2u);
    EXPECT_EQ(gifts[0].actID, 1862);
    EXPECT_EQ(gifts[1].actID, 1212);
    ASSERT_EQ(awards.size(), 2u);
    EXPECT_EQ(awards[0].rewards, giftRewards(323));
    EXPECT_THAT(awards[1].rewards, ElementsAre(Reward{RewardKind::Gold, 0, 77}));
    EXPECT_EQ(partSales.size(), 1u);
}

TEST_F(RepliesTest, SpendingIsCountedWhileTheRebateRunsAndItsCountIsKnown) {
    const pb::DseCostRewardData& rebate = SpendingActivities::get()._expenseRewardData;
    switchOn({record(TYPE_CONSUMBER_REBATE, "", 10)});
    ActivityLink::get().setExpenseRewardCost(100);
    EXPECT_FALSE(rebate.has_costcount());
    push("DseCostRewardData", "costcount: 400");
    ActivityLink::get().setExpenseRewardCost(100);
    skip(10);
    ActivityLink::get().setExpenseRewardCost(100);
    EXPECT_EQ(rebate.costcount(), 500);
}

TEST_F(RepliesTest, APaidDayKeepsTheTimeAtWhichItWasFirstSeen) {
    push("DseRechargeEverydayData", "rechargelist: true");
    skip(100);
    push("DseRechargeEverydayData", "rechargelist: [true, false, true]");
    EXPECT_EQ(RechargeActivities::savedRechargeTime(1), kNow);
    EXPECT_EQ(RechargeActivities::savedRechargeTime(2), std::nullopt);
    EXPECT_EQ(RechargeActivities::savedRechargeTime(3), kNow + 100);
}

TEST_F(RepliesTest, ARefusedLuckyCatTellsItsScreen) {
    Heard<event::LA_LuckyCatExchange> takes;
    Heard<event::LA_LuckyCatRefused> refusals;
    push("DseExchangeLuckyCat", "res: 2");
    EXPECT_THAT(takes, IsEmpty());
    EXPECT_EQ(refusals.size(), 1u);
}

TEST_F(RepliesTest, ASevenDayReplyChangesOnlyWhatItNames) {
    Heard<event::SevenDayGetRewardCallBack> claims;
    push("DsegetSevenAward", "result: 0 eventid: 12 indexNum: 2");
    push("DseNewUserSevenData", R"(newssersevenDate { canbuyShop: true newsserseveninfo {} newsserseveninfo {
        newusersevendetail { eventid: 11 getinfo: 2 } newusersevendetail { eventid: 12 getinfo: 1 } } })");
    for (const char* stray : {"eventid: 11 indexNum: 2", "eventid: 12 indexNum: 3", "eventid: 999 indexNum: 2"}) {
        push("DsegetSevenAward", fmt::format("result: 0 {}", stray));
    }
    EXPECT_TRUE(hub.hasRedDot(TYPE_SEVENDAY_ACT));
    // Only a result above 0 refuses: one below 0 is a claim or a purchase as 0 is.
    push("DsegetSevenAward", "result: -1 eventid: 12 indexNum: 2");
    EXPECT_FALSE(hub.hasRedDot(TYPE_SEVENDAY_ACT));
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].giftid, 1671);

    prompts.takeToasts();
    push("DseBuySpecial", "result: -1 buydays: 1");
    EXPECT_FALSE(EventActivities::get()._sevenDayDatas.newssersevendate(0).canbuyshop());
    EXPECT_THAT(prompts.takeToasts(), ElementsAre("购买成功"));
}

TEST_F(RepliesTest, TheDiscountShopListensOnlyWhileItIsOpen) {
    LA_CrazyDiscountData& shop = LA_CrazyDiscountData::get();
    push("DseDiscountShopData", "");
    EXPECT_FALSE(shop.getData());

    shop.enter();
    for (const auto& [paid, price] : {std::pair{-5, 10}, {0, 10}, {9, 40}, {10, 50}, {INT_MAX, 50}}) {
        push("DseDiscountShopData", fmt::format("discountcosttimes: {} id: [9999, 2, 1] buy: [false, true]", paid));
        EXPECT_EQ(shop.getData()->discountcost, price);
    }
    EXPECT_EQ(shop.getData()->curdiscount, 1000);
    ASSERT_EQ(shop.getData()->itemList.size(), 2u);
    EXPECT_EQ(shop.getData()->itemList[0].goods->itemID, 20400);
    EXPECT_TRUE(shop.getData()->itemList[0].buy);
    push("DseRankList", "type: 15 data { list { rank: 1 } }");
    push("DseRankList", "type: 16");
    EXPECT_EQ(shop.getRankData().size(), 1u);

    postEvent(event::Another_Day_Real{});
    push("DseDiscountShopData", "");
    shop.exit();
    postEvent(event::Another_Day_Real{});
    EXPECT_FALSE(shop.getData());
    EXPECT_THAT(server.sentNames(), ElementsAre("DceDiscountShopData"));
}

TEST_F(RepliesTest, NoExtremeMessageBreaksAModel) {
    LA_CrazyDiscountData::get().enter();
    player.level = 60;
    pushEmptyMessages(server, {"activity_", "welfare."});
    for (const int value : {INT_MIN, 0, INT_MAX}) {
        pushExtremeMessages(server, {"activity_", "welfare."}, value);
        pb::FuncSwitchData flip = record(TYPE_CONTINUSOUS);
        flip.set_start_time(INT_MIN);
        switchOn({flip, record(TYPE_SHOP_SALE, fmt::format("1|{}", value)), record(TYPE_CONSUMBER_REBATE, "1e30")});
        ActivityLink::get().setExpenseRewardCost(INT64_MAX);
        EXPECT_GE(ExchangeActivities::get().priceOf(*ShopDataTemplate::find(66)), 0);
        EXPECT_FALSE(welfare.GetActivityList().empty());
        for (int type = 0; type <= TYPE_SEVENDAY_ACT; ++type) {
            hub.getIsHaveReward(type);
            ActivityManager::GetIsHaveReward(type);
        }
    }
}

}  // namespace
}  // namespace zorvy
