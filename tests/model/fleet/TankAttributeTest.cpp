/*
 * Checks the figures worked out from ship templates and records: attributes and their previews,
 * remould and upgrade costs, skills, material for a remould, and what giving up a ship returns.
 * Functions that take a template id need only the tables, while those that take a ship id look up
 * a record, which the tests push first through `own`. The last tests move the player's level and
 * goods across a limit to see an answer flip.
 */
#include "model/fleet/TankAttribute.h"

#include "model/player/BagData.h"
#include "protocol/bag.pb.h"
#include "tests/model/fleet/FleetTest.h"

namespace zorvy {
namespace {

using namespace TankAttribute;
using TankAttributeTest = FleetTest;

TEST_F(TankAttributeTest, AttributesGrowByTenthsOfTheirRates) {
    const auto atTen = *getTankAttrByID(10100, 10);
    // Hit points start at 4986 and gain 199.5 a level: nine steps make 1795.5, and 6781.5 is cut
    // to 6781.
    EXPECT_EQ((std::vector{atTen.hp, atTen.attack(), atTen.fireDef, atTen.explosionDef}),
              (std::vector{6781, 1876, 621, 567}));
    EXPECT_EQ(getTankAttrByID(10100, 26)->fireDef, 947) << "the rate is divided first, which falls just short of 948";
    // A level below the first counts as the first, so nothing is taken off the base.
    EXPECT_EQ(getTankAttrByID(10100, INT_MIN)->hp, 4986);
    EXPECT_EQ(getTankAttrByID(10100, 2)->fire, -2);
    // The growth is far beyond an int here, so the result stops at the largest one instead of
    // wrapping round.
    EXPECT_EQ(getTankAttrByID(10100, INT_MAX)->hp, INT_MAX);
    EXPECT_FALSE(getTankAttrByID(10199, 1));
}

TEST_F(TankAttributeTest, PreviewsShowTheNextStep) {
    const auto levelUp = *getTankAttrInfoByID(10100, 2, PreviewMode::LevelUp);
    EXPECT_EQ((Texts{levelUp.level, levelUp.hp}), (Texts{"2  →3", "5185  +199"}));

    // In this mode the level shown is the remould step, 0 for the unremoulded template, not the
    // ship level passed in.
    const auto remould = *getTankAttrInfoByID(10100, 1, PreviewMode::Remould);
    EXPECT_EQ((Texts{remould.level, remould.hp, remould.attack()}), (Texts{"0  →1", "4986  +1871", "1353  +512"}));

    const auto last = *getTankAttrTabByID(11305, 1, PreviewMode::Remould);
    EXPECT_EQ(last.level.value, 5);
    // The last step has nothing to preview, so the suffixes are empty and only the values remain.
    EXPECT_EQ(last.level.suffix + last.hp.suffix, "");

    EXPECT_TRUE(getTankRemouldAttrTab(10100).ends_with("+5%"));
    EXPECT_EQ(getTankRemouldAttrTab(10105), "");
}

TEST_F(TankAttributeTest, ARedShipKeepsItsHistoryAndCountsRemouldsAfresh) {
    EXPECT_EQ(getTankDesc(10110), TankDataTemplate::find(10100)->tankDesc);
    // 10105 is the fifth remould; the red ship begins at 10106 with 0 again. The six-digit id must
    // not be split as a five-digit one.
    EXPECT_EQ((std::vector{getTankTransformlevel(10105), getTankTransformlevel(10106), getTankTransformlevel(10107),
                           getTankTransformlevel(101101)}),
              (std::vector{5, 0, 1, 0}));
    EXPECT_EQ(getTankUpgradeCostByID(10106, 9), 7305);
    // A level past the end of the costs is charged like 199.
    EXPECT_EQ(getTankUpgradeCostByID(10106, 200), getTankUpgradeCostByID(10106, 199));
}

TEST_F(TankAttributeTest, OnlyUntouchedSpareShipsAreMaterial) {
    // Each ship but the last breaks one condition: it is the target itself, on the battle line,
    // above level 1, with an improved skill, or already remoulded.
    own("itself", 10100);
    own("fielded", 10100);
    own("levelled", 10100, 2);
    own("skilled", 10100, 1, "rageskillid: 50210");
    own("remoulded", 10100);
    // The second push changes the template under the same id, so a stale entry under 10100 would
    // wrongly offer this ship.
    own("remoulded", 10101);
    // A lock doesn't exclude a ship here, and naming the default skill doesn't count as
    // development.
    own("locked", 10100, 1, "lock: true skillid: 40201");
    field({"fielded"});
    EXPECT_EQ(getAsCostTankByType(10103, "itself"), Texts{"locked"});
}

TEST_F(TankAttributeTest, GivingUpAShipReturnsWhatWentIntoIt) {
    own("twice", 10102);
    own("blue1", 12900);
    own("used1", 12900, 2, "skill { rageskillusepropcnt: 1 } train { usepropcount: 11 }");
    own("red01", 10106);
    own("red02", 10106);

    // Two remoulds took three further ships; with the ship itself that makes 4, at 20 advanced
    // parts each.
    EXPECT_EQ(getTankCostResByID("twice"), (TankReturns{.gold = 3000, .tankAdv = 80, .tank = 4}));
    EXPECT_EQ(getTankCostResByID("blue1"), (TankReturns{.tankNor = 4, .tank = 1}));
    EXPECT_EQ(getTankCostResByID("never"), TankReturns{});
    // The returns of a list are summed into one. Training isn't given back in full: 11 spent come
    // back as 9.
    EXPECT_EQ(getTankCostResByList({"blue1", "used1"}, DisposalMode::Break, false, true),
              (TankReturns{.gold = 36, .tankNor = 10, .tankBook = 1, .tankTrain = 9}));

    const TankReturns red = getTankCostResByID("red01", DisposalMode::Break);
    EXPECT_EQ(red.tankAdv, 20 * red.tank + 100);
    // The last flag sets the form of the returns: with it no ships come back, without it they do
    // and fewer parts. The 300 medals are the same either way.
    EXPECT_EQ(getTankCostResByList({"red01", "red02"}, DisposalMode::Break, true, true),
              (TankReturns{.gold = 2 * red.gold, .tankAdv = 2 * red.tankAdv, .pMedal = 300}));
    EXPECT_EQ(getTankCostResByList({"red01", "red02"}, DisposalMode::Break, true, false),
              (TankReturns{.gold = 2 * red.gold, .tankAdv = 100, .tank = 2 * red.tank, .pMedal = 300}));
}

TEST_F(TankAttributeTest, SkillsFallBackToTheRowsDefaults) {
    // A skill of level 10, a passive id without a row, and no rage skill at all, which then falls
    // back to the default 50201.
    own("ship1", 10100, 1, "skillid: 10110 passiveskillid: 99903 skill { rageskillprof: 33 }");
    const pb::TankData& tank = *ships.getTankByID("ship1");
    EXPECT_EQ(getSkillInfoByData(tank, SkillSlot::Normal).sklv, 10);
    EXPECT_EQ(getSkillInfoByData(tank, SkillSlot::Rage).skid, 50201);
    // 33 out of 50 makes 66 per cent.
    EXPECT_EQ(getSkillProfByIdx(tank, SkillSlot::Rage).percent, 66);
    EXPECT_EQ(getSkillInfoByData(tank, SkillSlot::Passive).name, "-");
    EXPECT_EQ(getSkillProfByIdx(tank, SkillSlot::Passive).profMax, 0);

    EXPECT_EQ(getSkillDesc(10102), "对敌方单体造成110%的伤害。");
    EXPECT_EQ(getSkillDesc(30602), "战斗中自身闪避提高4%。");
}

TEST_F(TankAttributeTest, ATrainingResultThatStillWaitsCountsAsDevelopment) {
    own("fresh", 10100);
    // This one is developed but of another kind, so it must not make "fresh" count.
    own("other", 10200, 30);
    EXPECT_FALSE(tankSameIdIsCultivated("fresh"));
    own("trained", 10100, 1, "train { lasthp: 5 }");
    EXPECT_FALSE(tankIsCultivated("fresh"));
    EXPECT_TRUE(tankSameIdIsCultivated("fresh"));
}

TEST_F(TankAttributeTest, AShipIsRedWhileItsNextStepIsAffordable) {
    own("ship1", 10100);
    player.level = 2;
    // The step to level 2 costs 77, so 76 is one short.
    player.gold = 76;
    EXPECT_FALSE(CheckTankState("ship1"));
    player.gold = 77;
    EXPECT_TRUE(CheckTankState("ship1"));

    player.level = 1;
    player.gold = 1000;
    EXPECT_FALSE(CheckTankState("ship1"));
    // At the player's own level gold doesn't help, but a second ship of the kind makes the remould
    // possible.
    own("spare", 10100);
    EXPECT_TRUE(CheckTankState("ship1"));
    EXPECT_FALSE(CheckTankState("0") || CheckTankState("never"));
}

TEST_F(TankAttributeTest, TheAdvanceNeedsShipsPartsAndMedals) {
    BagData::get().init();
    own("ship1", 10105);
    const auto canAdvance = [this] { return isTankCanAdvance(*ships.getTankByID("ship1")); };
    server.push<pb::DsePropList>("proplist { id: 1081 count: 150 }");
    player.advgenericparts = 100;
    // Asking before each ship is added proves that the full number is needed: one spare fewer
    // still fails.
    for (int i = 0; i < TankDataTemplate::find(10105)->transformTankCount; ++i) {
        EXPECT_FALSE(canAdvance());
        own(fmt::format("spare{}", i), 10100);
    }
    EXPECT_TRUE(canAdvance());
    EXPECT_FALSE(CheckTankRemouldCondition("ship1"));

    // Each stock in turn is put one below its need while the others stay sufficient.
    player.advgenericparts = 99;
    EXPECT_FALSE(canAdvance());
    player.advgenericparts = 100;
    server.push<pb::DsePropList>("proplist { id: 1081 count: 149 }");
    EXPECT_FALSE(canAdvance());
}

}  // namespace
}  // namespace zorvy
