/*
 * Checks what fitted parts and medals do to a ship's attributes, to the tips and hints, and to
 * what achievements see. The fixture pushes the ship, its parts, the team and the battle line; a
 * test then changes the parts through setParts, which keeps their ids, so the fitting on the line
 * stays in force.
 */
#include "model/fleet/FleetAnswers.h"
#include "model/fleet/StrengthenHints.h"
#include "model/fleet/TankAttribute.h"
#include "model/gear/MedalData.h"
#include "model/gear/PartsAttribute.h"
#include "model/gear/PartsData.h"
#include "routes/FleetRoutes.h"
#include "tables/AttributeIds.h"
#include "tables/MedalTables.h"
#include "tests/model/fleet/FleetTest.h"

namespace zorvy {
namespace {

/// One ship on the line, with two parts that both raise its hit points.
class FittedGearTest : public FleetTest {
protected:
    FittedGearTest() {
        PartsData::get().init();
        own("ship1", 10100);
        setParts(1, 2);
        server.push<pb::DseUpdateFormation>("teamid: 1 tanklist: 'ship1'");
        // "0" and "never" match no pushed part and the captain is unknown too, so readers have to
        // pass over them.
        server.push<pb::DseBattleTankList>(R"(
            battletanklist { tankid: "ship1" partslist: ["0", "part2", "part3", "never"] captionid: "never" })");
    }

    void setParts(int level, int remouldLevel) {
        pb::DsePartsList list;
        for (const char* sid : {"part2", "part3"}) {
            pb::PartsData& part = *list.mutable_parts()->add_list();
            part.set_id(sid);
            part.set_partsid(hpPart.id);
            part.set_upgradelevel(level);
            part.set_remouldlevel(remouldLevel);
        }
        server.push(list);
    }

    // Declared last, yet set before the constructor's body runs, which setParts relies on. The
    // table must have such a row, as the result is dereferenced unchecked.
    const PartsTemplate& hpPart = *PartsTemplate::firstWhere(&PartsTemplate::upgradeType, BUFF_MAXHPADD);
};

TEST_F(FittedGearTest, PartsOnOneAttributeCompound) {
    const PartAttr bonus = PartsAttribute::getPartAttr(*PartsData::get().getPartByID("part2"));
    ASSERT_GT(bonus.remouldValue, 0);
    const double factor = 1 + bonus.remouldValue / 100;
    const auto fitted = *TankAttribute::getTankFinalAttrByID("ship1");
    // The second part works on the result of the first. With a basic value of 100 and 10%, (4986 +
    // 100) * 1.1 is 5594.6, and (5594.6 + 100) * 1.1 is 6264.06; adding both up first would give
    // only 6223.2.
    EXPECT_NEAR(fitted.hp, ((4986 + hpPart.basicValue) * factor + hpPart.basicValue) * factor, 0.011);
    EXPECT_EQ(fitted.attack(), 1353);

    // A ship of the same template off the battle line has no fittings and keeps the plain 4986.
    own("spare", 10100);
    EXPECT_EQ(TankAttribute::getTankFinalAttrByID("spare")->hp, 4986);
    EXPECT_FALSE(TankAttribute::getTankFinalAttrByID("never"));
}

TEST_F(FittedGearTest, TipsTellTheChangeInTheShipsRecordOrElseTheMedalsOwn) {
    pb::TankData before;
    pb::TankData after;
    before.set_maxhp(5000);
    after.set_maxhp(4850);
    EXPECT_EQ(TankAttribute::getTankAttrGap("part2", &before, &after).text, "-150");
    // Attribute 0 stands for no tip: a record is missing here, the part is unknown in the next
    // line.
    EXPECT_EQ(TankAttribute::getTankAttrGap("part2", nullptr, &after).attribute, 0);
    EXPECT_EQ(TankAttribute::getTankAttrGap("never", &before, &after).attribute, 0);

    pb::MedalData medal;
    EXPECT_EQ(TankAttribute::getTankUpgradeGapForMedal(medal, &before, &after).attribute, 0);
    const auto& row = *MedalDataTemplate::firstWhere(&MedalDataTemplate::buff, BUFF_CRITDMGADD);
    medal.set_medalid(row.id);
    medal.set_level(4);
    const double bonus = row.buffValue / 100 * 4;
    // The two records differ only in hit points, so the amount for this attribute comes from the
    // medal's own row and level.
    EXPECT_EQ(TankAttribute::getTankUpgradeGapForMedal(medal, &before, &after).amount, bonus);
    // The last argument is the bonus before the change; it is taken off, which leaves 0.5.
    EXPECT_EQ(TankAttribute::getTankUpgradeGapForMedal(medal, &before, &after, bonus - 0.5).text, "0.5%");
}

TEST_F(FittedGearTest, TheHintTakesArmourBeforeRadarAndLevelsBeforeRemoulds) {
    Opened<route::PartsInfo> details;
    Opened<route::Parts> lists;
    player.level = 2;
    // At player level 2 a part can still rise from 5 but not from 6. Remould 9 then leaves one
    // step, and at 10 nothing is left to do, so the list opens instead of a part's details.
    for (const auto& [level, remouldLevel] : {std::pair{5, 0}, {6, 9}, {6, 10}}) {
        setParts(level, remouldLevel);
        StrengthenHints::seekToPartsStrengthen();
    }
    ASSERT_EQ(details.size(), 2u);
    // Both parts stand at the same level, so their places decide: part3 wins although it is fitted
    // after part2.
    EXPECT_EQ(details[0].partSid, "part3");
    EXPECT_EQ(details[0].tab, route::PartsInfo::Tab::Upgrade);
    EXPECT_EQ(details[1].tab, route::PartsInfo::Tab::Remould);
    EXPECT_EQ(lists.size(), 1u);
}

TEST_F(FittedGearTest, AchievementsSeeOnlyGearThatIsKnown) {
    const TeamSlot slot = FleetAnswers().battleTeam().at(0);
    // The ship's record names no skills, so these are the defaults.
    EXPECT_EQ(slot.ship->skillIds, (std::array{40201, 50201, 60101}));
    EXPECT_EQ(slot.partQualities, (std::vector{hpPart.quality, hpPart.quality}));
    EXPECT_EQ(slot.captainQuality, 0);
}

}  // namespace
}  // namespace zorvy
