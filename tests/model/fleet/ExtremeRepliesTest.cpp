// Ships, teams and gear survive messages whose fields are missing, or whose ids and figures no table holds.

#include <climits>

#include "model/fleet/ExploitsData.h"
#include "model/fleet/IllustratedData.h"
#include "model/fleet/ScienceData.h"
#include "model/fleet/ScoutPlayerData.h"
#include "model/fleet/ShipRedNoticeManager.h"
#include "model/fleet/TalentData.h"
#include "model/fleet/TankAttribute.h"
#include "model/fleet/TeamViewManager.h"
#include "model/gear/CaptainData.h"
#include "model/gear/CaptainRules.h"
#include "model/gear/CrewData.h"
#include "model/gear/MedalData.h"
#include "model/gear/PartsAttribute.h"
#include "model/gear/PartsData.h"
#include "model/gear/WorkShopData.h"
#include "tests/model/fleet/FleetTest.h"
#include "tests/support/ExtremeMessages.h"

namespace zorvy {
namespace {

using namespace TankAttribute;
using namespace PartsAttribute;
using namespace CaptainRules;

// The array behind a list at namespace scope lives as long as the list, so all three tests can
// pass it on. Messages of a further schema are covered only once it is named here.
const std::initializer_list<std::string> kSchemas = {"ship",    "formation.", "catalogue.", "exploits.", "science.",
                                                     "talent.", "scout.",     "captain.",   "crew.",     "medal.",
                                                     "parts.",  "workshop.",  "engineer."};

/// Asks each model what the screens ask of it.
void readEverything() {
    // The results are dropped, as the calls only have to return. Most look the ship up by its own
    // id, but the attribute tab takes the template id and level straight from the record, where a
    // message may have put figures that no table holds.
    for (const pb::TankData* tank : TankInfo::get().getTankList()) {
        getTankFinalAttrByID(tank->id());
        getTankCostResByID(tank->id());
        getTankAttrTabByID(tank->tankid(), tank->level(), PreviewMode::Remould);
        for (const SkillSlot slot : kSkillSlots) getSkillInfoByData(*tank, slot);
        isTankCanAdvance(*tank);
        CheckTankRemouldCondition(tank->id());
        ShipRedNoticeManager::getShipIsRedNotice(tank->id());
        TeamViewManager::get().getFormatPartsInfo(tank->id());
        TeamViewManager::get().getFormatMedalInfo(tank->id());
    }
    ShipRedNoticeManager::hasRedShip();
    ShipRedNoticeManager::checkMainViewRedNotice();
    getBatTankSpeed();
    IllustratedData::get().GetFightAddBuff();
    ExploitsData::get().canTakeNextStep();
    TalentData::get().getTalentExpAdd();
    for (const pb::PartsData& part : PartsData::get().getPartList()) getPartInfo(part);
    getPartListForShow(true);
    for (const pb::CaptainData& captain : CaptainData::get().getCaptainList()) {
        getInfoByCaptainIDAndLv(captain.captainid());
        getBuffByCaptainID(captain.captainid());
        getConditionByCaptainID(captain.captainid());
    }
    CaptainData::get().getEquipedCaptainList();
    CrewData::get().getAllTankCrewList();
    MedalData::get().GetListByType(MedalTab::All, {});
    MedalData::get().getExpMedalIsFull();
    // Stepping on by 1 from each entry includes the last one, where the step leaves the end of the
    // list.
    for (const pb::ScoutTank& tank : ScoutPlayerData::get().getTankList()) {
        ScoutPlayerData::get().getNeighbourTankID(tank.id(), 1);
    }
}

class ExtremeRepliesTest : public FleetTest {
protected:
    // FleetTest initialises only the ships, the teams and the battle line; the other models that
    // listen for these messages are initialised here, before a test pushes anything.
    ExtremeRepliesTest() {
        ExploitsData::get().init();
        IllustratedData::get().init();
        ScienceData::get().init();
        ScoutPlayerData::get().init();
        ShipRedNoticeManager::get().init();
        TalentData::get().init();
        TeamViewManager::get().init();
        CaptainData::get().init();
        CrewData::get().init();
        MedalData::get().init();
        PartsData::get().init();
        WorkShopData::get().init();
        // A ship can't rise above the player's level, so a high one keeps the upgrade paths open
        // for ships at level 1 and 60.
        player.level = 200;
    }
};

TEST_F(ExtremeRepliesTest, NoMessageWithoutItsFieldsBreaksAModel) {
    // A valid ship goes in first, so that the loop over ships has something to read.
    own("s1", 10100);
    pushEmptyMessages(server, kSchemas);
    readEverything();
    // Moving the clock runs work that the models have put off, so that a failure there still falls
    // inside this test.
    advance(2);
}

TEST_F(ExtremeRepliesTest, NoExtremeMessageBreaksAModel) {
    // The models aren't initialised again between rounds, so each value also meets what the
    // earlier ones left behind.
    for (const int value : {INT_MIN, -1, 0, 1, INT_MAX}) {
        own("s1", 10100, 60);
        pushExtremeMessages(server, kSchemas, value);
        own("s2", value, value);
        // The template is a real one, so this ship passes the table look-up and its extreme level
        // and figures reach the arithmetic. For "s2" the look-up itself fails.
        own("s3", 40100, value,
            fmt::format("skillid: {0} maxhp: {0} train {{ hp: {0} usepropcount: {0} }} skill {{ skillprof: {0} }}",
                        value));
        readEverything();
        advance(2);
        EXPECT_FALSE(getTankFinalAttrByID("s2")) << value;
    }
}

TEST_F(ExtremeRepliesTest, NoMixOfExtremesBreaksAModel) {
    own("s1", 10100, 60);
    // The readings go in as a callback, which leaves it to the helper when the models are read.
    pushMixedExtremes(server, kSchemas, [this] {
        readEverything();
        advance(2);
    });
}

}  // namespace
}  // namespace zorvy
