#include "protocol/func_switch.pb.h"
#include "protocol/welfare.pb.h"
#include "tests/sandbox/SandboxTest.h"
#include "tools/sandbox/features/Recharge.h"

namespace zorvy::sandbox {
namespace {

using ActivitiesTest = SandboxTest;

TEST_F(ActivitiesTest, ANewDayRenewsTheDailyRewardsAndANewMonthTheSignIns) {
    start(PlayerKind::Veteran);
    EXPECT_GT(last<pb::DseFuncSwitch>().funcswitch_size(), 0);
    saved<pb::DseActivityData>().set_oil_noon(true);
    commit();

    clock.advance(kDay);
    request("DceNewDay");
    EXPECT_TRUE(last<pb::DseActivityData>().has_oil_noon());
    EXPECT_FALSE(last<pb::DseActivityData>().oil_noon());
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

}  // namespace
}  // namespace zorvy::sandbox
