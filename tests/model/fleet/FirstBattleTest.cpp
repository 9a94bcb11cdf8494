/*
 * Replays the scripted first battle against a running tally of hit points, so that damage,
 * remaining points and survivors in the record have to agree. It then walks the ship tables to
 * check that names, looks and model points can be found for the ids they hold.
 */
#include "model/fleet/FirstBattle.h"

#include "tables/NpcTables.h"
#include "tables/ShipDesign.h"
#include "tests/support/RunTest.h"

namespace zorvy {
namespace {

using FirstBattleTest = RunTest;

TEST_F(FirstBattleTest, TheRecordReplaysToOneOwnShipAfloat) {
    const FirstBattle battle = BattleInfo_first();
    // Both sides share one map, so an id must not occur on both; `at` below throws for an id that
    // neither side has.
    std::map<std::string, int> hp;
    for (const auto* side : {&battle.battleStart.atkplayer(), &battle.battleStart.defplayer()}) {
        ASSERT_EQ(side->tanklist_size(), 8);
        for (const pb::BattleTank& tank : side->tanklist()) hp[tank.id()] = tank.hp();
    }
    ASSERT_EQ(battle.info.roundlist_size(), 2);
    EXPECT_EQ(battle.rage[0].size(), 15u);
    for (const pb::BattleRound& round : battle.info.roundlist()) {
        for (const pb::BattleAction& action : round.actionlist()) {
            EXPECT_GT(hp.at(action.tankid()), 0);
            for (const pb::BattleUnit& target : action.targetlist()) {
                int& left = hp.at(target.id());
                // Damage may exceed what is left: 150 against 100 leaves 0, and the record must
                // say 0 as well.
                left = std::max(0, left - target.damage());
                EXPECT_EQ(target.hp(), left);
                // A miss is recorded as a target with no damage, so the flag and the figure must
                // not contradict each other.
                EXPECT_EQ(target.hit(), target.damage() > 0);
            }
        }
    }
    for (const pb::BattleTank& tank : battle.battleStart.atkplayer().tanklist()) {
        EXPECT_EQ(hp[tank.id()], tank.id() == "3" ? 19271 : 0);
    }

    const pb::BattleTank& flagship = battle.battleStart.atkplayer().tanklist(2);
    EXPECT_EQ(flagship.rageskillid(), 81101);
    EXPECT_EQ(battle.rageInit.at(flagship.id()), 4);
}

TEST_F(FirstBattleTest, ItsShipsResolveToTheirOwnLooks) {
    for (const auto& ship : FirstBattleShipDataTemplate::all()) {
        const ShipDesign design = findShipDesign(ship.npcId()).value();
        EXPECT_EQ(std::tie(design.name, design.quality, design.tankType, design.modelId),
                  std::tie(ship.name, ship.quality, ship.tankType, ship.modelId));
    }
}

TEST_F(FirstBattleTest, EveryComputerShipsModelHasItsPoints) {
    for (const auto& npc : NpcDataTemplate::all()) {
        const std::optional<ModelPoints> points = findModelPoints(npc.modelId);
        // Finding the row isn't enough, since the muzzle point can be absent on its own.
        ASSERT_TRUE(points && points->muzzle) << npc.id;
    }
    const ModelPoints transport = *findModelPoints(60300);
    EXPECT_FLOAT_EQ(transport.wakeOnRight.scaleX, -1.61f);
    EXPECT_FLOAT_EQ(transport.bowSpray.rotation, 10.94f);
}

}  // namespace
}  // namespace zorvy
