/*
 * Covers the ships set for battle, the formations that teams are bound to, the red dot of the team
 * menu and the fleet of a scouted player. Server messages fill the models, and the tests then
 * query them or compare the events noted in a shared list in the order heard. An id of "0" marks
 * an empty place throughout and must not be found as a ship, part, captain or crew member. The
 * scout tests start from a fleet loaded in their constructor, so its event is already in the list
 * when a test begins.
 */
#include "core/Tutorial.h"
#include "core/events/FleetEvents.h"
#include "core/events/GuideEvents.h"
#include "core/events/MedalEvents.h"
#include "core/events/MenuEvents.h"
#include "model/fleet/ScoutPlayerData.h"
#include "model/fleet/ShipRedNoticeManager.h"
#include "model/fleet/TeamViewManager.h"
#include "tables/PlayerTables.h"
#include "tests/model/fleet/FleetTest.h"

namespace zorvy {
namespace {

using BattleLineTest = FleetTest;

TEST_F(BattleLineTest, GearStaysAtItsPositionWhenTheShipChanges) {
    // Position 0 holds a ship with one part and one medal, position 1 is empty. The part "0" is
    // only a gap, so looking it up finds nothing.
    server.push<pb::DseBattleTankList>(R"(
        battletanklist { tankid: "ship1" partslist: ["part1", "0"] medallist: "medal1" }
        battletanklist {})");
    on<event::Team_SetBattleTank>([this](const auto& event) { heard.push_back(std::to_string(event.position)); });
    EXPECT_EQ(line.GetCurFreePos(), 1);
    EXPECT_FALSE(line.HasBatPartsByID("0"));

    server.push<pb::DseSetBattleTank>("tankid: 'ship2' pos: 0 res: 0");
    EXPECT_FALSE(line.HasBatTankByID("ship1"));
    // Parts and medals belong to the position: ship2 takes over those of ship1 without any message
    // about gear.
    EXPECT_EQ(line.GetTankIDByPartsID("part1"), "ship2");
    EXPECT_EQ(line.GetTankIDByMedalID("medal1"), "ship2");
    EXPECT_EQ(line.getFightTankNum(), 1);

    server.push<pb::DseSetBattleTank>("tankid: 'ship1' pos: 1 res: 0");
    EXPECT_EQ(line.GetTankPosByTankID("ship1"), 1);
    EXPECT_FALSE(line.GetCurFreePos());
    EXPECT_EQ(heard, (Texts{"0", "1"}));
}

TEST_F(BattleLineTest, ARefusedOrMisplacedShipChangesNothing) {
    field({"0"});
    // A reply without a code is no success here, unlike the one for setting a team. Of the three
    // replies only one has a text to show.
    for (const char* reply : {"pos: 0 res: 3", "pos: 0 res: 7", "pos: 0"}) {
        server.push<pb::DseSetBattleTank>(fmt::format("tankid: 'ship1' {}", reply));
    }
    EXPECT_EQ(prompts.takeToasts(), Texts{"该位置未开启"});
    // These are accepted by code but name positions outside the line. They must neither write out
    // of bounds nor make the line grow.
    server.push<pb::DseSetBattleTank>("tankid: 'ship1' pos: -1 res: 0");
    server.push<pb::DseSetBattleTank>("tankid: 'ship1' pos: 2147483647 res: 0");
    EXPECT_EQ(line.GetData(), Texts{"0"});
}

TEST_F(BattleLineTest, AListRaisesItsEventsInOrder) {
    struct Unfinished : Tutorial {
        bool isFinished() const override { return false; }
    };
    record<event::PartsEquip>("equip");
    record<event::Guide_Step_OpenTeamView>("guide");
    record<event::changeBattleTank>("tank");
    record<event::changeBattleMedal>("medal");
    record<event::MainViewTeamRedCheckBegin>("check");

    // Asks for a single equip event with the next list. The second list raises none, so the
    // request is used up by the first.
    line._partsEquipFlag = true;
    field({});
    // From here on the tutorial counts as unfinished, which adds the guide event, placed after the
    // check of its list.
    run.provide<Tutorial>(std::make_unique<Unfinished>());
    field({});
    EXPECT_EQ(heard, (Texts{"equip", "tank", "medal", "check", "guide", "tank", "medal", "check"}));
}

TEST_F(BattleLineTest, TeamsAreReplacedBindingsMergedAndReservesReadFromTeamOne) {
    server.push<pb::DseFormation>("formationlist { teamid: 3 }");
    server.push<pb::DseFormation>(
        "formationlist { teamid: 1 tanklist: ['ship1', '0', '0', '0', '0', '0', '0', '0', 'ship9', '0'] }");
    // An empty message does not clear the teams. Team 3 went when the list before this replaced
    // it, and the update without a team id adds none, which leaves teams 1 and 2.
    server.push<pb::DseFormation>();
    server.push<pb::DseUpdateFormation>("teamid: 2 tanklist: 'ship9'");
    server.push<pb::DseUpdateFormation>("tanklist: 'ship9'");
    EXPECT_EQ(teams.getTeams().size(), 2u);

    server.push<pb::DseTeamInfo>("teamlist { formationid: 0 teamid: 2 }");
    // Bindings are merged: formation 0 keeps team 2 although this message speaks only of formation
    // 5.
    server.push<pb::DseTeamInfo>("teamlist { formationid: 5 teamid: 2 }");
    record<event::FormationChanged>("changed");
    server.push<pb::DseSetTeam>("ret: 1 formationid: 8 teamid: 2");
    server.push<pb::DseSetTeam>("ret: 0 formationid: 5 teamid: 1");
    server.push<pb::DseSetTeam>("formationid: 9 teamid: 2");
    server.push<pb::DseSetTeam>("ret: 0 formationid: 10");
    // The refused reply and the one without a team raise the event as well; they just bind
    // nothing. Formations 8 and 10 therefore answer with team 1, the default.
    EXPECT_EQ(heard.size(), 4u);
    EXPECT_EQ(*teams.getTeamDataByFormationID(), Texts{"ship9"});
    EXPECT_EQ(teams.getTeamIDByFormationID(FORMATION_ID_5), 1);
    EXPECT_EQ(teams.getTeamIDByFormationID(FORMATION_ID_8), 1);
    EXPECT_EQ(teams.getTeamIDByFormationID(FORMATION_ID_9), 2) << "no code is success";
    EXPECT_EQ(teams.getTeamIDByFormationID(FORMATION_ID_10), 1) << "no team, no binding";

    // Reserves are read from team 1, where ship9 stands ninth. That it is also the only ship of
    // team 2 plays no part.
    EXPECT_EQ(line.getReserveByTankSID("ship9"), 1);
    EXPECT_FALSE(line.isReserveByTankSID("ship1") || line.isReserveByTankSID("0"));
}

TEST_F(BattleLineTest, TheTeamDotShowsForAnAffordableStepOrAPositionToFill) {
    ShipRedNoticeManager::get().init();
    TeamViewManager::get().init();
    bool lit = false;
    // Keeps the state of the latest notice only, so the checks below see what the menu would show
    // at that moment.
    on<event::Notice_MainUI_Update>([&lit](const auto& notice) { lit = *notice.visible; });
    player.level = 2;
    own("ship1", 10100);
    field({"ship1", "0"});
    // Position 1 is empty, but there is no spare ship to put there and no gold for a step, so the
    // dot stays dark. The new ship lights it, and fielding that ship darkens it again.
    EXPECT_FALSE(lit);

    server.push<pb::DseAddTank>("tank { id: 'ship2' tankid: 52000 level: 2 }");
    EXPECT_TRUE(lit);
    server.push<pb::DseSetBattleTank>("tankid: 'ship2' pos: 1 res: 0");
    EXPECT_FALSE(lit);

    player.gold = 77;
    // Changing the gold does not by itself refresh the dot; the check has to be asked for.
    postEvent(event::MainViewTeamRedCheck{});
    EXPECT_TRUE(lit);
}

TEST_F(BattleLineTest, TheFirstReserveOpensBeforeTheFieldIsFull) {
    // Places count from 0, so the number of regular positions is also the index of the first
    // reserve.
    constexpr int kFirstReserve = TeamViewManager::TANK_FORMAL_MAX_NUM;
    const auto opens = [](int level, int place) { return LevelDataTemplate::find(level)->opensPlace(place); };
    EXPECT_FALSE(opens(TeamViewManager::RESERVE_TANK_LEVEL - 1, kFirstReserve));
    EXPECT_TRUE(opens(TeamViewManager::RESERVE_TANK_LEVEL, kFirstReserve));
    EXPECT_FALSE(opens(TeamViewManager::RESERVE_TANK_LEVEL, kFirstReserve - 1));
    EXPECT_FALSE(opens(TeamViewManager::RESERVE_TANK_LEVEL, kFirstReserve + 1));
    // The open places are not one unbroken row: at this level the reserve is open while the last
    // regular position waits until 45. The count is thus one above posNum and cannot serve as an
    // upper bound for the index.
    EXPECT_EQ(LevelDataTemplate::find(TeamViewManager::RESERVE_TANK_LEVEL)->openPlaces(),
              LevelDataTemplate::find(TeamViewManager::RESERVE_TANK_LEVEL)->posNum + 1);
    EXPECT_EQ(LevelDataTemplate::levelOpening(kFirstReserve), TeamViewManager::RESERVE_TANK_LEVEL);
    EXPECT_EQ(LevelDataTemplate::levelOpening(kFirstReserve - 1), 45);
    EXPECT_EQ(LevelDataTemplate::levelOpening(kFirstReserve + 1), 90);
}

class ScoutTest : public FleetTest {
protected:
    // The events are recorded before the fleet is pushed, so "team screen" is the first entry of
    // the list. The fleet order foe1, foe2, foe3 differs on purpose from the formation order foe3,
    // foe2, gap, foe1.
    ScoutTest() {
        scouted.init();
        record<event::ScoutPlayerSuccess>("team screen");
        record<event::ScoutPlayerSuccessFromFormation>("own screen");
        server.push<pb::DseScoutPlayer>(R"(
            tanklist { id: "foe1" tankid: 10100 cri: 7 captain { id: "cap1" captainid: 50100 }
                       partslist { list { id: "0" } list { id: "part2" } } medallist { list { id: "medal1" level: 3 } } }
            tanklist { id: "foe2" tankid: 20100 captain { id: "0" } crewlist { id: "0" } crewlist { id: "crew1" } }
            tanklist { id: "foe3" tankid: 30100 }
            formationlist { tanklist: ["foe3", "foe2", "0", "foe1"] })");
    }

    ScoutPlayerData& scouted = ScoutPlayerData::get();
    TeamViewManager& view = TeamViewManager::get();
};

TEST_F(ScoutTest, NeighboursFollowEitherOrder) {
    // Both orders wrap at the ends, so after foe3 in the fleet comes foe1. An unknown id leads to
    // the first ship. In the formation the gap is not skipped: the neighbour after foe2 is empty.
    EXPECT_EQ((Texts{scouted.getNeighbourTankID("foe3", 1), scouted.getNeighbourTankID("foe1", -1),
                     scouted.getNeighbourTankID("never", 1), scouted.getNeighbourFormationTankID("foe3", 1),
                     scouted.getNeighbourFormationTankID("foe2", 1), scouted.getNeighbourFormationTankID("foe1", 1)}),
              (Texts{"foe1", "foe3", "foe1", "foe2", "", "foe3"}));
    // The captain "0" of foe2 is not counted, and neither is the first of its two crew entries.
    EXPECT_EQ(scouted.getAllCaptainData().size(), 1u);
    EXPECT_EQ(scouted.getTankDataByCaptain(50100)->id(), "foe1");
    EXPECT_EQ(scouted.getCrewListByTankSid("foe2").size(), 1u);
}

// Only a code above 0 refuses; one below 0 brings the fleet as 0 does.
TEST_F(ScoutTest, AFailureKeepsTheLastFleet) {
    view._isOpen = true;
    server.push<pb::DseScoutPlayer>("res: 1 tanklist { id: 'foe8' }");
    EXPECT_EQ(prompts.takeToasts(), Texts{"侦查失败"});
    // A failure closes the team screen and raises no event, and the ship in the refused message is
    // ignored.
    EXPECT_FALSE(view._isOpen);
    EXPECT_EQ(scouted.getTankList().size(), 3u);

    // Decides which of the two success events the next fleet raises.
    scouted.fromFormation = true;
    server.push<pb::DseScoutPlayer>("res: -1 tanklist { id: 'foe9' }");
    EXPECT_TRUE(prompts.takeToasts().empty());
    // This message has no formation, yet its ship still appears in the formation order.
    EXPECT_EQ(scouted.getTankListByFormationOrder().at(0).id(), "foe9");
    EXPECT_EQ(heard, (Texts{"team screen", "own screen"}));
}

TEST_F(ScoutTest, TheTeamScreenAnswersFromTheFleetThatItShows) {
    own("ship1", 52000);
    EXPECT_FALSE(view.getFormatTankInfo("foe1"));
    EXPECT_EQ(view.getFormatPartsInfo("ship1")[3], "0");

    // The same calls now read the scouted fleet instead of the player's own, so ship1 is no longer
    // found and foe1 is.
    view._openType = TeamViewManager::OpenType_Scout;
    EXPECT_FALSE(view.getFormatTankInfo("ship1"));
    EXPECT_EQ(view.getFormatTankInfo("foe1")->critical(), 7);
    EXPECT_EQ(view.getFormatPartsInfo("foe1")[1], "part2");
    EXPECT_EQ(view.getFormatMedalInfo("foe1").at(0).scouted->level(), 3);
}

}  // namespace
}  // namespace zorvy
