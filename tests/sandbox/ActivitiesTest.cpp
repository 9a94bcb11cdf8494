#include "protocol/activity_challenge.pb.h"
#include "protocol/func_switch.pb.h"
#include "protocol/ranking.pb.h"
#include "protocol/red_packet.pb.h"
#include "protocol/welfare.pb.h"
#include "tables/SevenDayTables.h"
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

// What the screens show side by side agrees from the start: a progress up to its goal, points within their cap, and a
// ranking of scores that enter it.
TEST_F(ActivitiesTest, TheVeteransFiguresKeepToTheRulesShownBesideThem) {
    start(PlayerKind::Veteran);
    const pb::DseNewUserSevenData& week = last<pb::DseNewUserSevenData>();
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
    EXPECT_EQ(ranking.rank(), 0);
}

}  // namespace
}  // namespace zorvy::sandbox
