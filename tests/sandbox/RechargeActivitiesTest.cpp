/*
 * Checks how recharges and spending move the activities that count them, and that each claim pays
 * once. A test changes the account directly through recharge or pay, commits so that the server
 * sends the outcome, and then asks each activity for its data. Claims are sent as ordinary
 * requests and judged by their result codes. An event that is off by default has to be switched on
 * before the recharge that should count for it.
 */
#include "protocol/activity_exchange.pb.h"
#include "protocol/activity_recharge.pb.h"
#include "protocol/activity_spending.pb.h"
#include "protocol/func_switch.pb.h"
#include "protocol/red_packet.pb.h"
#include "tests/sandbox/SandboxTest.h"
#include "tools/sandbox/core/Holdings.h"
#include "tools/sandbox/features/Activities.h"
#include "tools/sandbox/features/Player.h"
#include "tools/sandbox/features/Recharge.h"

namespace zorvy::sandbox {
namespace {

using RechargeActivitiesTest = SandboxTest;

// The veteran has every recharge activity open, for a week from today.
TEST_F(RechargeActivitiesTest, ARechargeLiftsEveryActivityThatCountsIt) {
    start(PlayerKind::Veteran);
    player().set_regtime(now());
    recharge(6);
    // The recharge is made on the server's side, without a request, so its messages are collected
    // only by this commit.
    commit();
    // The dots of what waits to be claimed.
    EXPECT_TRUE(last<pb::DseActiveTips>().everydaycharge());
    EXPECT_TRUE(last<pb::DseActiveTips>().rechargemanners());
    EXPECT_TRUE(last<pb::DseActiveTips>().specialsupply());
    request("DceEveryDayChargeData");
    EXPECT_TRUE(last<pb::DseEveryDayChargeData>().todaycharge());
    EXPECT_TRUE(last<pb::DseEveryDayChargeData>().hisdata(0).canreward());
    request("DceRechargeEverydayData");
    EXPECT_EQ(last<pb::DseRechargeEverydayData>().rechargelist_size(), 1);
    request("DceRechargeMannersData");
    // Both totals start from nothing and rise by the same 6480 for this one recharge.
    EXPECT_EQ(last<pb::DseRechargeMannersData>().rechargemannerscount(), 6480);
    request("DceRechargeRewardData");
    EXPECT_EQ(last<pb::DseRechargeRewardData>().rechargecount(), 6480);
    request("DceSpecialSupplyData");
    EXPECT_FALSE(last<pb::DseSpecialSupplyData>().data(0).canbuy());

    // A second recharge on the same day pays no second streak day.
    recharge(1);
    commit();
    request("DceRechargeEverydayData");
    EXPECT_EQ(last<pb::DseRechargeEverydayData>().rechargelist_size(), 1);
}

TEST_F(RechargeActivitiesTest, ClaimsAreCheckedBeforeTheyPay) {
    start(PlayerKind::Veteran);
    // The same claim is sent three times: 2 before any recharge, 0 once it has been earned, 4 when
    // it has been taken.
    request("DceRechargeManners", "id: 1");
    EXPECT_EQ(last<pb::DseRechargeManners>().res(), 2);
    recharge(6);
    commit();
    request("DceRechargeManners", "id: 1");
    EXPECT_EQ(last<pb::DseRechargeManners>().res(), 0);
    request("DceRechargeManners", "id: 1");
    EXPECT_EQ(last<pb::DseRechargeManners>().res(), 4);
    // A number without a row has its own code, 1.
    request("DceRechargeManners", "id: 9");
    EXPECT_EQ(last<pb::DseRechargeManners>().res(), 1);

    // The recharge of today does not open this claim, while the one for day 0 below is paid once
    // and then refused with 3.
    request("DceEveryDayCharge", "type: 2 getdays: 2");
    EXPECT_EQ(last<pb::DseEveryDayCharge>().res(), 2);
    request("DceEveryDayCharge", "type: 1 getdays: 0");
    EXPECT_EQ(last<pb::DseEveryDayCharge>().res(), 0);
    request("DceEveryDayCharge", "type: 1 getdays: 0");
    EXPECT_EQ(last<pb::DseEveryDayCharge>().res(), 3);
}

// A donation that reaches the first box moves the player to the dearer tiers: its outcome, of the cheaper ones, must
// come before the state that changes the tiers.
TEST_F(RechargeActivitiesTest, ADonationOfTheCritReportsItsOutcomeBeforeTheState) {
    start(PlayerKind::Veteran);
    // Its reply is gone by the time of the commit below, so the names found there come from the
    // recharge alone.
    request("DceHappyChargeData");
    recharge(1);
    commit();
    // Kept in a variable because both iterators below point into it, and receivedNames builds a
    // new list on each call.
    const std::vector<std::string> names = receivedNames();
    const auto state = std::ranges::find(names, "DseHappyChargeData");
    const auto result = std::ranges::find(names, "DseHappyChargeResData");
    ASSERT_NE(state, names.end());
    // The earlier iterator is the message that came first. A missing outcome would give the end of
    // the list, which is not before the state, so this check catches that too.
    EXPECT_LT(result, state);
    EXPECT_EQ(last<pb::DseHappyChargeResData>().res(), 0);
    EXPECT_GT(last<pb::DseHappyChargeData>().happeychargecount(), 0);

    request("DceHappyCharge", "id: 1");
    EXPECT_NE(last<pb::DseHappyCharge>().res(), 0);
}

TEST_F(RechargeActivitiesTest, PointsBuyUpToTheRowsLimit) {
    start(PlayerKind::Veteran);
    request("DceDailyRechargeExchangeData");
    // Row 1 may be bought once: two at a time are refused with 2, one is sold, and one more gets
    // the same 2. The refused tries must take no points, which the score of 1000 after the sale
    // bears on.
    request("DceDailyRechargeExchange", "id: 1 num: 2");
    EXPECT_EQ(last<pb::DseDailyRechargeExchange>().res(), 2);
    // Another row fails for another reason, so the code differs from that of the limit.
    request("DceDailyRechargeExchange", "id: 2 num: 2");
    EXPECT_EQ(last<pb::DseDailyRechargeExchange>().res(), 3);
    request("DceDailyRechargeExchange", "id: 1 num: 1");
    EXPECT_EQ(last<pb::DseDailyRechargeExchange>().res(), 0);
    EXPECT_EQ(last<pb::DseDailyRechargeExchangeData>().score(), 1000);
    request("DceDailyRechargeExchange", "id: 1 num: 1");
    EXPECT_EQ(last<pb::DseDailyRechargeExchange>().res(), 2);
}

TEST_F(RechargeActivitiesTest, SpendingLiftsTheRebateTheSuppliesAndTheRedPackets) {
    start(PlayerKind::Veteran);
    constexpr int kRedPackets = 18;
    switchOn(kRedPackets, 8);
    // The checks below all rest on this sum, so the test ends here if it cannot be paid.
    ASSERT_TRUE(pay(diamonds(250)));
    commit();
    request("DceCostRewardData");
    EXPECT_EQ(last<pb::DseCostRewardData>().costcount(), 250);
    request("DceCrazeDouble");
    EXPECT_EQ(last<pb::DseCrazeDouble>().curcost(), 250);
    request("DceMoneyFlyData");
    EXPECT_EQ(last<pb::DseMoneyFlyData>().index(), 1);
    // The list of days counts from 0, so the first day's spending is at 0 while the index says 1.
    EXPECT_EQ(last<pb::DseMoneyFlyData>().costcash(0), 250);
    request("DceMoneyFly");
    // On the day of the spending itself the claim is still refused.
    EXPECT_EQ(last<pb::DseMoneyFly>().res(), 2);

    // The claim opens only with the passing of days; the new-day request lets the server take up
    // the new date before it.
    clock.advance(4 * kDay);
    request("DceNewDay");
    request("DceMoneyFly");
    EXPECT_EQ(last<pb::DseMoneyFly>().res(), 0);
    request("DceMoneyFly");
    EXPECT_EQ(last<pb::DseMoneyFly>().res(), 3);
}

// The guild red-packet points come only during their event, and stop at its cap.
TEST_F(RechargeActivitiesTest, RechargesEarnGuildPacketPointsUpToTheCap) {
    start(PlayerKind::Veteran);
    constexpr int kGuildRedPackets = 46;
    // The veteran may start with points, so the later checks are made against these two numbers
    // and not against 0.
    const int held = saved<pb::DseRedPacketReturnData>().curown();
    const int earned = saved<pb::DseRedPacketReturnData>().curobtain();
    recharge(2);
    commit();
    request("DceRedPacketReturnData");
    // The event is not on yet, so this recharge must leave the count as it was.
    EXPECT_EQ(last<pb::DseRedPacketReturnData>().curobtain(), earned);

    switchOn(kGuildRedPackets, 7);
    recharge(2);
    recharge(6);
    commit();
    request("DceRedPacketReturnData");
    EXPECT_EQ(last<pb::DseRedPacketReturnData>().maxobtain(), 1000);
    EXPECT_EQ(last<pb::DseRedPacketReturnData>().curobtain(), 1000);
    // Only what fits under the cap is added to the points held. With 200 earned before, they rise
    // by 800, whatever the recharges would have been worth.
    EXPECT_EQ(last<pb::DseRedPacketReturnData>().curown(), held + 1000 - earned);
}

}  // namespace
}  // namespace zorvy::sandbox
