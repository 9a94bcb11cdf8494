/*
 * Fights two expedition stages in a row and compares the summed hit points of the fleets, to show
 * that damage from the first is still there in the second.
 */
#include "protocol/expedition.pb.h"
#include "tests/sandbox/SandboxTest.h"

namespace zorvy::sandbox {
namespace {

class ExpeditionRunTest : public SandboxTest {
protected:
    // The difficulty counts from one, so 3 picks enemylist(2). The reply is returned as a copy,
    // which keeps the first battle available after the second.
    pb::DseExpeditionAttack attack(int stage, int difficult) {
        request("DceExpeditionEnemyData", fmt::format("index: {}", stage));
        const std::string uid = last<pb::DseExpeditionEnemyData>().enemylist(difficult - 1).enemyinfo().uid();
        request("DceExpeditionAttack", fmt::format(R"(index: {} difficult: {} defuid: "{}")", stage, difficult, uid));
        return last<pb::DseExpeditionAttack>();
    }
};

std::int64_t hitPoints(const pb::BattlePlayer& side) {
    std::int64_t sum = 0;
    for (const pb::BattleTank& ship : side.tanklist()) sum += ship.hp();
    return sum;
}

TEST_F(ExpeditionRunTest, DamageCarriesOverToTheNextStage) {
    start(PlayerKind::Veteran);
    const pb::DseExpeditionAttack first = attack(1, 3);
    ASSERT_GT(first.star(), 0);
    EXPECT_LT(hitPoints(first.battleatk()), hitPoints(first.atk()));
    EXPECT_EQ(hitPoints(attack(2, 1).atk()), hitPoints(first.battleatk()));
}

}  // namespace
}  // namespace zorvy::sandbox
