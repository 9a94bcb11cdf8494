/*
 * Drives the activity hub as a player would: taps are posted as events, server messages are
 * pushed, and recorders show which screens opened, which toasts appeared and which requests left.
 * The first tests follow a tap through its gates to a screen or a refusal. The later ones cover
 * the red dots, which depend on the server's tips, the activity's own state, the player's level
 * and the clock. The last two follow the points a recruit earns and the request for the new total.
 */
#include "core/events/AppEvents.h"
#include "model/player/AreaLinks.h"
#include "protocol/activity_exchange.pb.h"
#include "routes/ActivityRoutes.h"
#include "routes/ShopRoutes.h"
#include "routes/WelfareRoutes.h"
#include "tests/model/activity/ActivityTest.h"

namespace zorvy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HubTest : public ActivityTest {
protected:
    // Lets 0.4 seconds pass after the tap, because a tap that follows another at once is dropped.
    // Without the wait the next tap in a test would do nothing.
    void tap(int type) {
        postEvent(event::LimitActivity_OpenView{type});
        advance(0.4);
    }
};

TEST_F(HubTest, AnEntryOpensItsScreenAndAsksForItsStateOncePerTap) {
    // The recorders have to exist before the taps, since they count only what opens while they
    // live.
    Opened<route::LA_LimitTank> draws;
    Opened<route::LA_Shop> shops;
    // Posted without the wait, so the shop tap after it comes at the same moment and is swallowed:
    // no screen, no entry in _clickList and no request. The same tap opens the shop once the wait
    // is over.
    postEvent(event::LimitActivity_OpenView{TYPE_LIMIT_TANK});
    tap(TYPE_SHOP);
    EXPECT_EQ(draws.size(), 1u);
    EXPECT_THAT(shops, IsEmpty());
    EXPECT_THAT(hub._clickList, ElementsAre(TYPE_LIMIT_TANK));
    EXPECT_THAT(server.sentNames(), ElementsAre("DceLimitTankData", "DceRankList"));
    tap(TYPE_SHOP);
    EXPECT_EQ(shops.size(), 1u);
}

TEST_F(HubTest, TheDoubledFirstRechargeOpensTheRechargePage) {
    Opened<route::Recharge> recharges;
    Opened<route::Vip> privileges;
    // The recharge and the VIP screens are both watched, so landing on the wrong one of the two
    // fails as well.
    tap(TYPE_GIVE_MONEY);
    EXPECT_EQ(recharges.size(), 1u);
    EXPECT_THAT(privileges, IsEmpty());
}

TEST_F(HubTest, AShutGateOrAMissingScreenOnlyTellsThePlayer) {
    Opened<route::LA_CaptainExchange> exchanges;
    // Marks the first recharge gift as taken, which is why its entry answers with a toast below.
    server.push<pb::DseActivityData>("first_recharge: true");
    // One short of the lowest level gate in the table, 12, so each gated entry is refused for its
    // level.
    player.level = 11;
    const std::pair<int, std::string> cases[] = {
        {TYPE_CAPTAINEXCHANGE, "活动37级开启"}, {TYPE_ANSWER, "该功能12级开启"},
        {TYPE_GlobalCampwar, "该功能40级开启"}, {TYPE_WorldBoss, "该功能35级开启"},
        {TYPE_GlobalPeak, "功能暂未开放"},      {TYPE_FIRST_RECHARGE, "您已领取了本次首充豪礼奖励"},
        {TYPE_LUCKY_CAT, "功能暂未开放"},       {TYPE_GETGIFT_WECHAT, "功能暂未开放"},
    };
    for (const auto& [type, toast] : cases) {
        tap(type);
        // takeToasts empties the list, so each round sees the toast of its own tap only.
        EXPECT_THAT(prompts.takeToasts(), ElementsAre(toast));
    }
    EXPECT_THAT(exchanges, IsEmpty());
    EXPECT_THAT(server.sentNames(), IsEmpty());
    // canOpenView ignores the level: the captain exchange has a screen and passes at level 11,
    // though the tap above was refused. The lucky cat has none to open.
    EXPECT_TRUE(hub.canOpenView(TYPE_CAPTAINEXCHANGE));
    EXPECT_FALSE(hub.canOpenView(TYPE_LUCKY_CAT));
}

TEST_F(HubTest, ALoginGiftOpensAgainOnlyOnceItsOwnScreenHasClosed) {
    Opened<route::ActivityLoginReward> ships;
    Opened<route::ActivityGiveVip> points;
    // The second login tap finds its screen still open and is ignored. Closing that screen frees
    // only that type: in the next round the VIP gift stays blocked and the login gift opens a
    // second time.
    for (const int type : {TYPE_LOGIN_REWARD, TYPE_LOGIN_REWARD, TYPE_GIVE_VIP}) tap(type);
    hub.closeView(TYPE_LOGIN_REWARD);
    for (const int type : {TYPE_GIVE_VIP, TYPE_LOGIN_REWARD}) tap(type);
    EXPECT_EQ(ships.size(), 2u);
    EXPECT_EQ(points.size(), 1u);
}

TEST_F(HubTest, TheServersFlagRulesUntilTheClientHoldsTodaysState) {
    // The slotmachine flag feeds the TYPE_SUPER_DOUBLE dot and acecaptain the TYPE_TRUMPCAPTAIN
    // dot; the latter stays dark below level 37 even with its flag set.
    server.push<pb::DseActiveTips>("slotmachine: true acecaptain: true");
    player.level = 36;
    EXPECT_TRUE(hub.hasRedDot(TYPE_SUPER_DOUBLE));
    EXPECT_FALSE(hub.hasRedDot(TYPE_TRUMPCAPTAIN));
    player.level = 37;
    EXPECT_TRUE(hub.hasRedDot(TYPE_TRUMPCAPTAIN));

    // Opening the activity puts its dot out although the server's flag is still set. The day
    // change forgets the tap, so the flag counts again.
    tap(TYPE_SUPER_DOUBLE);
    EXPECT_FALSE(hub.hasRedDot(TYPE_SUPER_DOUBLE));
    postEvent(event::Another_Day_ClearActivityClick{});
    EXPECT_TRUE(hub.hasRedDot(TYPE_SUPER_DOUBLE));

    ActivityLink::get().setArsenalTip(true);
    EXPECT_TRUE(hub.hasRedDot(TYPE_ARMOR_ARSENAL));
    // A new tips message replaces the old one whole, so an empty one also clears the arsenal tip
    // that was set on the client.
    server.push<pb::DseActiveTips>();
    EXPECT_FALSE(hub.hasRedDot(TYPE_ARMOR_ARSENAL));
}

TEST_F(HubTest, EachRuleFindsWhatWaitsInTheActivitysState) {
    player.level = 20;
    player.viplevel = 3;
    pb::FuncSwitchData flip = record(TYPE_CONTINUSOUS);
    // One second past a full day, which puts the card flip in its second day; the festival below
    // is in its third by the same reckoning. The lit and dark rows for types 2 and 17 count on
    // these days.
    flip.set_start_time(kNow - kDay - 1);
    pb::FuncSwitchData festival = record(TYPE_SEVENFESTIVAL);
    festival.set_start_time(kNow - 2 * kDay - 1);
    switchOn({flip, festival, record(TYPE_CONSUMBER_REBATE, "2"), record(TYPE_RECHARGE_REBATE, "2")});
    // Before any state has arrived, only the discount shop reports something waiting.
    for (int type = 0; type <= TYPE_GET_REWARDS; ++type) {
        EXPECT_EQ(hub.getIsHaveReward(type), type == TYPE_CRAZY_DISCOUNT) << type;
    }

    // In each row the lit fields leave something to collect and the dark ones do not, often by a
    // small step: with the first wheel used, a recharge of 500 lights type 12 and 499 does not. In
    // type 17, day three's plain reward is claimed in both, and only the missing VIP claim lights
    // it. For type 105, getinfo 1 can be claimed and 2 has been.
    const struct {
        int type;
        std::string message, lit, dark;
    } cases[] = {
        {100, "DseLimitFightData", "limitfightlist: [0, 0] recvedlist: 1", "limitfightlist: 9 recvedlist: 1"},
        {101, "DseRechargeEverydayData", "rechargelist: [1, 1, 1, 1, 1, 1, 1] rewardlist: [1, 1, 1, 1, 1, 1, 1]",
         "rechargelist: [1, 1, 0, 1] rewardlist: [1, 1]"},
        {102, "DseRechargeRewardData", "rechargecount: 3000", "rechargecount: 4999 rewardlist: true"},
        {56, "DseRechargeMannersData", "rechargemannerscount: 3000 rechargemannersrewardlist: true",
         "rechargemannerscount: 3000 rechargemannersrewardlist: [0, 0, 0, 0, 0, 0, 0, 0, 1]"},
        {55, "DseSpecialSupplyData", "data { awarded: 2 }", "data { canBuy: true awarded: 2 } data { awarded: 1 }"},
        {104, "DseNewUserSpecialData", "data { awarded: 2 }", ""},
        {59, "DseEveryDayChargeData", "hisdata { canreward: true }", "todaycharge: true todayisaward: true"},
        {6, "DseCostRewardData", "costcount: 2000 drawlist: 1", "costcount: 2000 drawlist: [2, 1]"},
        {18, "DseMoneyFlyData", "index: 6 costgold: [0, 5] costcash: 0", "index: 3 costgold: [5, 5] costcash: 5"},
        {2, "DseTurnoverData", "cardlist { number: 8 } cardlist { number: -1 }", "cardlist { number: -1 }"},
        {12, "DseLuckyWheelData", "rechargecount: 500 luckywheellist: 1", "rechargecount: 499 luckywheellist: 1"},
        {17, "DseSevenDaysData", "rewardlist: [0, 0, 1]", "rewardlist: [0, 0, 1] viprewardlist: [0, 0, 1]"},
        {11, "DseSlotMachineData", "freetimes: 1", "score: 5"},
        {20, "DseWolvesDenData", "dailynum: 1", "num: 5"},
        {42, "DseAceCaptainData", "freetimes: 1", "score: 5"},
        {48, "DseParadeData", "freetimes: 1", "times: 5"},
        {21, "DseRealArsenalData", "inferiorgoodsnum: 1", "num: 5"},
        {51, "DseTankFireData", "viptimes: 0", "viptimes: 99"},
        {32, "DseLimitShopData", "refreshtimes: 2", "refreshtimes: 3"},
        {105, "DseNewUserSevenData", "newssersevenDate { newsserseveninfo { newusersevendetail { getinfo: 1 } } }",
         "newssersevenDate { newsserseveninfo { newusersevendetail { getinfo: 2 } } }"},
    };
    Heard<event::UpdateLARedFlag> updates;
    for (const auto& rule : cases) {
        push(rule.message, rule.lit);
        EXPECT_TRUE(hub.getIsHaveReward(rule.type)) << rule.message;
        push(rule.message, rule.dark);
        EXPECT_FALSE(hub.getIsHaveReward(rule.type)) << rule.message;
    }
    // One update per message, lit or dark: two pushes for each row.
    EXPECT_EQ(updates.size(), 2 * std::size(cases));
}

TEST_F(HubTest, AFreeDrawLightsItsDotWhenItComesDue) {
    // A free draw returns 72000 seconds after the last one. The tank draw is therefore due in
    // three seconds, while the captain draw is due now and held back only by its level, 50.
    push("DseLimitTankData", fmt::format("lastfreetime: {}", kNow - 72000 + 3));
    push("DseLimitCaptainData", fmt::format("lastfreetime: {}", kNow - 72000));
    player.level = 49;
    EXPECT_FALSE(hub.getIsHaveReward(TYPE_LIMIT_CAPTAIN));
    player.level = 50;
    EXPECT_TRUE(hub.getIsHaveReward(TYPE_LIMIT_CAPTAIN));

    // Created after the pushes, so the updates they cause are not counted.
    Heard<event::UpdateLARedFlag> updates;
    EXPECT_FALSE(hub.getIsHaveReward(TYPE_LIMIT_TANK));
    // Asked twice on purpose: however often the dot is read, a single update may follow when the
    // draw comes due.
    EXPECT_FALSE(hub.getIsHaveReward(TYPE_LIMIT_TANK));
    advance(5.5);
    EXPECT_THAT(updates, IsEmpty());
    // The update comes somewhat after the due time: not within 5.5 seconds, but by 7.
    advance(1.5);
    EXPECT_EQ(updates.size(), 1u);
    EXPECT_TRUE(hub.getIsHaveReward(TYPE_LIMIT_TANK));
}

TEST_F(HubTest, RecruitsEarnPointsOnlyWhileTheirExchangeRuns) {
    // No exchange runs yet, so this recruit shows no toast and sends no request.
    hub.ShowFlashCardTips(3);
    switchOn({record(TYPE_POINT_EXCHANGE), record(TYPE_CAPTAINEXCHANGE)});
    // Each recruit of this kind is worth 20 points, so ten give 200. Kind 4 earns nothing here,
    // nor does captain kind 6, which leaves three toasts and one request for each.
    hub.ShowFlashCardTips(3, 10);
    hub.ShowFlashCardTips(3);
    hub.ShowFlashCardTips(4);
    ActivityLink::get().ShowCaptainFlashCardTips(3);
    ActivityLink::get().ShowCaptainFlashCardTips(6);
    EXPECT_THAT(prompts.toasts, ElementsAre("获得200积分", "获得20积分", "获得5积分"));
    EXPECT_THAT(server.sentNames(),
                ElementsAre("DceSuperExchangeData", "DceSuperExchangeData", "DceCaptainExchangeData"));
}

TEST_F(HubTest, ARecruitAsksForItsPointsPastTheDaysKeptReply) {
    switchOn({record(TYPE_POINT_EXCHANGE)});
    sendRequest(pb::DceSuperExchangeData{});
    server.push<pb::DseSuperExchangeData>("score: 700");
    // The reply above is kept, so this second request is answered without reaching the server.
    sendRequest(pb::DceSuperExchangeData{});
    // Time moves on before the count, so a request sent a moment later would show up too.
    advance(0.1);
    ASSERT_EQ(server.sent<pb::DceSuperExchangeData>().size(), 1u);

    // Earning points makes the kept score of 700 out of date, so this request has to go out
    // despite it.
    hub.ShowFlashCardTips(2);
    EXPECT_EQ(server.sent<pb::DceSuperExchangeData>().size(), 2u);
}

}  // namespace
}  // namespace zorvy
