/*
 * Checks sign-ins, login gifts, month cards and the use of items against the sandbox, where dates
 * and VIP levels decide what can be claimed. Tests move the manual clock or recharge directly,
 * then commit to collect what that change pushes. Replies are compared by code, and rewards by the
 * holdings before and after.
 */
#include "protocol/bag.pb.h"
#include "protocol/recharge.pb.h"
#include "protocol/welfare.pb.h"
#include "tables/WelfareTables.h"
#include "tests/sandbox/SandboxTest.h"
#include "tools/sandbox/core/Holdings.h"
#include "tools/sandbox/features/Recharge.h"

namespace zorvy::sandbox {
namespace {

using WelfareTest = SandboxTest;

TEST_F(WelfareTest, ASignInBelowItsVipLevelIsToppedUpOnceAfterARecharge) {
    start(PlayerKind::New);
    // Month 11 matches the fixture's clock, which starts on 15 November; the first row is the
    // month's first sign-in.
    const MonthSignInTemplate& day = *MonthSignInTemplate::where(&MonthSignInTemplate::month, 11).front();
    ASSERT_EQ(day.vip_level, 1);
    const std::int64_t before = holding(day.type, day.Item_id);
    request("DceActivity", "id: 8");
    recharge(1);
    commit();
    EXPECT_EQ(last<pb::DseActivityData>().monthsign_cantake(), 2);

    // The first of these takes the top-up, the second is refused with 1. With the sign-in before
    // the recharge that makes two rewards, hence `2 * day.Item_num` below.
    request("DceActivity", "id: 8");
    request("DceActivity", "id: 8");
    EXPECT_EQ(last<pb::DseActivity>().res(), 1);
    EXPECT_EQ(holding(day.type, day.Item_id), before + 2 * day.Item_num);
}

TEST_F(WelfareTest, TheLoginVipGiftsOpenTheDayAfterRegistrationAndAWeekAfterIt) {
    start(PlayerKind::New);
    // At 23 hours into the day, a step of `kDay` lands late on the next date.
    clock.advance(startOfDay() + 23 * kHour - now());
    // The order gives the reply's codes: 0, 1 and 2.
    enum { Done, Claimed, NotNow };
    // Late on the registration day, the next day, the next day again, late on the seventh day, the eighth.
    const std::pair<std::int64_t, int> claims[] = {
        {0, NotNow}, {kDay, Done}, {0, NotNow}, {5 * kDay, NotNow}, {kDay, Done}, {0, Claimed},
    };
    for (std::size_t step = 0; step < std::size(claims); ++step) {
        // The steps add up: 1 + 5 + 1 days reach the eighth day.
        clock.advance(static_cast<double>(claims[step].first));
        request("DceActivity", "id: 11");
        EXPECT_EQ(last<pb::DseActivity>().res(), claims[step].second) << "claim " << step;
    }
    EXPECT_EQ(saved<pb::DseActivityData>().loginvip(), 7);
}

TEST_F(WelfareTest, EachMonthCardIsReportedInItsOwnMessage) {
    start(PlayerKind::New);
    recharge(7);
    commit();
    EXPECT_EQ(last<pb::DseMonthCardData>().lefttime(), 29);
    recharge(8);
    commit();
    EXPECT_EQ(last<pb::DseRechargeCardList>().rechargecardtimelist(0), 29);
}

TEST_F(WelfareTest, ARefusedUseCostsNothing) {
    start(PlayerKind::New);
    // The items are given so that their refusals come from the request and not from an empty bag;
    // 9 and 1026 are not among them.
    giveAll({item(1010, 3), item(1165), item(1043, 10), item(1006)});
    const std::pair<const char*, int> refusals[] = {
        {"id: 9", 1},    {"id: 1010", 2}, {"id: 1006", 3}, {"id: 1165 type: 10300", 3}, {"id: 1043 type: 1", 4},
        {"id: 1026", 5},
    };
    for (const auto& [fields, code] : refusals) {
        request("DceUseProp", fields);
        EXPECT_EQ(last<pb::DseUseProp>().res(), code) << fields;
    }
    EXPECT_EQ(holding(RewardKind::Item, 1010), 3);
    EXPECT_EQ(holding(RewardKind::Item, 1165), 1);
}

}  // namespace
}  // namespace zorvy::sandbox
