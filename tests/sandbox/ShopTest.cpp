/*
 * Sends purchases and recruitments to the sandbox and compares reply codes with what the player
 * holds before and after. A refusal has to show in both: a code that is not success, and holdings
 * or points that have not moved. The exchange test measures differences, since its points pile up
 * from one recruitment to the next. Asking for points is itself a request, so it replaces the
 * replies received before it.
 */
#include "protocol/activity_exchange.pb.h"
#include "protocol/captain.pb.h"
#include "protocol/engineer.pb.h"
#include "protocol/shop.pb.h"
#include "tests/sandbox/SandboxTest.h"
#include "tools/sandbox/core/Holdings.h"
#include "tools/sandbox/features/Activities.h"
#include "tools/sandbox/features/Ships.h"

namespace zorvy::sandbox {
namespace {

using ShopTest = SandboxTest;

TEST_F(ShopTest, ARefusedPurchaseTakesNothing) {
    start(PlayerKind::New);
    const std::int64_t before = holding(RewardKind::Diamond);
    // Each pair is a request and its refusal code. Malformed counts such as -5 and 2000000000 get
    // the same 1 as an unknown id, while a plain 999 gets 5.
    const std::pair<const char*, int> refusals[] = {
        {"id: 9999 count: 1", 1}, {"id: 1 count: -5", 1}, {"id: 1 count: 2000000000", 1}, {"id: 7 count: 1", 2},
        {"id: 12 count: 1", 3},   {"id: 24 count: 6", 4}, {"id: 1 count: 999", 5}};
    for (const auto& [fields, code] : refusals) {
        request("DceBuy", fields);
        EXPECT_EQ(last<pb::DseBuy>().res(), code) << fields;
    }
    EXPECT_EQ(holding(RewardKind::Diamond), before);
}

TEST_F(ShopTest, AnAgentLeavesOnlyWhenPaidInAWayThatItsGradeAllows) {
    start(PlayerKind::New);
    const int before = ships().size();
    // This first dispatch brings the one ship counted at the end. The same request opens the list
    // of refusals below, so it works once and not twice.
    request("DceEngineer", "id: 2 mode: 1");
    for (const char* fields : {"id: 2 mode: 1", "id: 3 mode: 1 tencount: true", "id: 4 mode: 1", "id: 4 mode: 2",
                               "id: 2 mode: 2 tencount: true", "id: 4 mode: 3", "id: 2 mode: 9", "id: 0 mode: 1"}) {
        request("DceEngineer", fields);
        EXPECT_NE(last<pb::DseEngineer>().res(), kDone) << fields;
    }
    EXPECT_EQ(ships().size(), before + 1);
}

// While its exchange runs, an intermediate or senior recruit earns the points that the game announces for it, and the
// exchange's state tells them when asked.
TEST_F(ShopTest, RecruitsEarnTheirExchangesPointsWhileItRuns) {
    start(PlayerKind::Veteran);
    const auto superPoints = [this] {
        request("DceSuperExchangeData");
        return last<pb::DseSuperExchangeData>().score();
    };
    const auto captainPoints = [this] {
        request("DceCaptainExchangeData");
        return last<pb::DseCaptainExchangeData>().score();
    };
    // The baseline is taken before the exchanges are switched on; the last check counts from it
    // too.
    const int closed = superPoints();
    request("DceEngineer", "id: 3 mode: 2");
    EXPECT_EQ(superPoints(), closed) << "no exchange runs";

    switchOn(1, 7);
    switchOn(37, 7);
    // `super` and `captain` are the points added by that one recruitment, not totals. A ten-fold
    // recruitment earns ten times a single one: 10 * 20 = 200.
    const struct {
        const char* request;
        const char* fields;
        int super;
        int captain;
    } recruits[] = {
        {"DceEngineer", "id: 1 mode: 2", 0, 0},        {"DceEngineer", "id: 2 mode: 2", 5, 0},
        {"DceEngineer", "id: 3 mode: 2", 20, 0},       {"DceEngineer", "id: 3 mode: 2 tencount: true", 200, 0},
        {"DceRecruitCaptain", "id: 1 mode: 2", 0, 0},  {"DceRecruitCaptain", "id: 2 mode: 2", 0, 5},
        {"DceRecruitCaptain", "id: 3 mode: 2", 0, 20}, {"DceRecruitCaptain", "id: 3 mode: 2 bten: true", 0, 200}};
    for (const auto& recruit : recruits) {
        // Both scores are read before the recruitment and both are compared after it, so points
        // credited to the wrong exchange fail too.
        const int super = superPoints();
        const int captain = captainPoints();
        request(recruit.request, recruit.fields);
        EXPECT_EQ(superPoints(), super + recruit.super) << recruit.request << " " << recruit.fields;
        EXPECT_EQ(captainPoints(), captain + recruit.captain) << recruit.request << " " << recruit.fields;
    }
    request("DceEngineer", "id: 3 mode: 9");
    // The code has to be read before `superPoints()`, whose request forgets this reply.
    ASSERT_NE(last<pb::DseEngineer>().res(), kDone);
    EXPECT_EQ(superPoints(), closed + 5 + 20 + 200) << "a refused dispatch earns nothing";
}

}  // namespace
}  // namespace zorvy::sandbox
