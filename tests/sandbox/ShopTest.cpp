#include "protocol/engineer.pb.h"
#include "protocol/shop.pb.h"
#include "tests/sandbox/SandboxTest.h"
#include "tools/sandbox/core/Holdings.h"
#include "tools/sandbox/features/Ships.h"

namespace zorvy::sandbox {
namespace {

using ShopTest = SandboxTest;

TEST_F(ShopTest, ARefusedPurchaseTakesNothing) {
    start(PlayerKind::New);
    const std::int64_t before = holding(RewardKind::Diamond);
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
    request("DceEngineer", "id: 2 mode: 1");
    for (const char* fields : {"id: 2 mode: 1", "id: 3 mode: 1 tencount: true", "id: 4 mode: 1", "id: 4 mode: 2",
                               "id: 2 mode: 2 tencount: true", "id: 4 mode: 3", "id: 2 mode: 9", "id: 0 mode: 1"}) {
        request("DceEngineer", fields);
        EXPECT_NE(last<pb::DseEngineer>().res(), kDone) << fields;
    }
    EXPECT_EQ(ships().size(), before + 1);
}

}  // namespace
}  // namespace zorvy::sandbox
