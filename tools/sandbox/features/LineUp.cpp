/*
 * Keeps two views of the player's fleet in step: the battle line, which ties ships and gear to
 * positions, and the teams, which hold the same ships in an order of their own. A ship enters both
 * through deploy, while reordering touches one team and leaves the battle line alone. Play modes
 * are bound to teams by id, and teamFor resolves such a binding to ships. Gear marks, ship
 * attributes and total power are derived from the battle line by the recompute steps, so the code
 * that changes the line does not update them itself.
 */
#include "tools/sandbox/features/LineUp.h"

#include "tables/PlayerTables.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/features/Attributes.h"
#include "tools/sandbox/features/Crews.h"
#include "tools/sandbox/features/Medals.h"
#include "tools/sandbox/features/Player.h"
#include "tools/sandbox/features/Research.h"
#include "tools/sandbox/features/VeteranGear.h"

namespace zorvy::sandbox {
namespace {

constexpr int kTeamCount = 3;
constexpr int kDefaultTeam = 1;
constexpr int kPartSlots = 4;
constexpr int kMedalSlots = 6;
constexpr int kCrewSlots = 4;

List<pb::Formation>& teams() {
    return *saved<pb::DseFormation>().mutable_formationlist();
}

// Appends only, so slots in use keep their content and a list that is long enough stays as it is.
void addEmptySlots(List<std::string>& slots, int count) {
    while (slots.size() < count) *slots.Add() = kNoId;
}

void createLine() {
    while (battleLine().size() < kTeamPlaces) {
        pb::BattleTankData& position = *battleLine().Add();
        position.set_tankid(kNoId);
        position.set_captionid(kNoId);
        addEmptySlots(*position.mutable_partslist(), kPartSlots);
        addEmptySlots(*position.mutable_medallist(), kMedalSlots);
        addEmptySlots(*position.mutable_crewlist(), kCrewSlots);
    }
    for (int teamId = 1; teamId <= kTeamCount; ++teamId) {
        pb::Formation& team = *teams().Add();
        team.set_teamid(teamId);
        addEmptySlots(*team.mutable_tanklist(), kTeamPlaces);
        saved<pb::DseTeamNameData>().add_name(fmt::format("第{}舰队", teamId));
    }
    // Must come last: deploy writes to position 0 of the line and to each team, so both have to
    // exist with their empty places by now. It also needs the player to own a ship already.
    deploy(ships()[0].id(), 0);
}

void makeVeteran() {
    // Takes the ships in the order they are owned, so the player must own at least as many as
    // there are open places. Position 0 may already hold the first ship, which then simply
    // replaces itself.
    for (int position = 0; position < levelRow().openPlaces(); ++position) deploy(ships()[position].id(), position);
    equipVeteran();
}

void chooseTeam(const pb::DceSetTeam& request, pb::DseSetTeam&) {
    auto& bindings = *saved<pb::DseTeamInfo>().mutable_teamlist();
    const auto found = std::ranges::find(bindings, request.formationid(), &pb::TeamInfo::formationid);
    // One binding is kept for each play mode: a known mode is overwritten and a new one added. The
    // team id is not checked here; with an id that no team has, teamFor returns only empty places.
    copyMatchingFields(request, found == bindings.end() ? *bindings.Add() : *found);
}

enum class Deploy { Done, NoSuchShip, DeployedAlready, NotOpen };

Deploy deployShip(const pb::DceSetBattleTank& request, pb::DseSetBattleTank&) {
    if (!findById(ships(), request.tankid())) return Deploy::NoSuchShip;
    // deploy does not look for duplicates, so this test is what keeps a ship from standing at two
    // positions.
    if (isDeployed(request.tankid())) return Deploy::DeployedAlready;
    if (!levelRow().opensPlace(request.pos())) return Deploy::NotOpen;
    deploy(request.tankid(), request.pos());
    return Deploy::Done;
}

constexpr int kRefused = 1;

/// The new order must hold the same ships.
int reorderTeam(const pb::DceSetFormation& request, pb::DseSetFormation&) {
    const auto team = std::ranges::find(teams(), request.teamid(), &pb::Formation::teamid);
    if (team == teams().end()) return kRefused;
    const List<std::string>& places = request.tanklist();
    // Empty places are compared too, so the new list must have as many of them as the old one, and
    // the team keeps its length.
    if (!std::is_permutation(places.begin(), places.end(), team->tanklist().begin(), team->tanklist().end()))
        return kRefused;
    *team->mutable_tanklist() = places;
    return kDone;
}

int renameTeam(const pb::DceSetTeamName& request, pb::DseSetTeamName&) {
    if (request.teamid() < 1 || request.teamid() > kTeamCount || request.teamname().empty()) return kRefused;
    // Team ids count from 1 and names from 0; createLine added the names in the order of the ids,
    // so team 2 has name 1.
    saved<pb::DseTeamNameData>().set_name(request.teamid() - 1, request.teamname());
    return kDone;
}

// Wipes all the marks first and then sets them again from the battle line, so gear taken out of a
// slot loses its mark without further work. A medal records the ship at its position, a crew
// member only that it is in use.
void markFittedGear() {
    for (pb::MedalData& medal : medals()) medal.set_equipedtankid(kNoId);
    for (pb::CrewData& crew : crews()) crew.set_assemble(false);
    for (const pb::BattleTankData& position : battleLine()) {
        for (const std::string& id : position.medallist()) {
            if (pb::MedalData* medal = findById(medals(), id)) medal->set_equipedtankid(position.tankid());
        }
        for (const std::string& id : position.crewlist()) {
            if (pb::CrewData* crew = findById(crews(), id)) crew->set_assemble(true);
        }
    }
}

// Recomputes the ships in reserve as well, with no bonuses, so a ship that leaves the line loses
// what gear and research gave it. Only deployed ships add to the player's power.
void computePower() {
    const Bonuses research = researchBonuses();
    int power = 0;
    for (pb::TankData& ship : ships()) {
        const auto position = std::ranges::find(battleLine(), ship.id(), &pb::BattleTankData::tankid);
        const bool deployed = position != battleLine().end();
        Bonuses bonuses;
        if (deployed) {
            bonuses = gearBonuses(*position);
            for (const auto& [attribute, value] : research) bonuses[attribute] += value;
        }
        computeAttributes(ship, bonuses);
        if (deployed) power += powerOf(ship);
    }
    player().set_power(power);
}

}  // namespace

List<pb::BattleTankData>& battleLine() {
    return *saved<pb::DseBattleTankList>().mutable_battletanklist();
}

bool isDeployed(const std::string& shipId) {
    return std::ranges::find(battleLine(), shipId, &pb::BattleTankData::tankid) != battleLine().end();
}

// The caller must make sure that the position exists and that the ship stands nowhere else. In
// each team the newcomer takes over the place of the ship it replaces, wherever the player had
// moved that one, so the team's order survives.
void deploy(const std::string& shipId, int position) {
    const std::string replaced = std::exchange(*battleLine()[position].mutable_tankid(), shipId);
    for (pb::Formation& team : teams()) {
        List<std::string>& places = *team.mutable_tanklist();
        auto place = std::find(places.begin(), places.end(), replaced);
        // A ship sent to an empty reserve is a reserve in every team, not the first empty place on the field.
        const bool reserve = position >= LevelDataTemplate::kFieldPlaces && position < places.size();
        if (replaced == kNoId && reserve && places[position] == kNoId) place = places.begin() + position;
        // Reached when the replaced ship is not in this team. A team with no free place either is
        // left unchanged.
        if (place == places.end()) place = std::find(places.begin(), places.end(), kNoId);
        if (place != places.end()) *place = shipId;
    }
}

std::vector<const pb::TankData*> teamFor(int formationId) {
    int teamId = kDefaultTeam;
    for (const pb::TeamInfo& binding : saved<pb::DseTeamInfo>().teamlist()) {
        if (binding.formationid() == formationId) teamId = binding.teamid();
    }
    std::vector<const pb::TankData*> places;
    for (const pb::Formation& team : teams()) {
        if (team.teamid() != teamId) continue;
        for (const std::string& id : team.tanklist()) places.push_back(findById(ships(), id));
    }
    // Fills up with null, so callers can index all ten places even if no team matched.
    places.resize(kTeamPlaces);
    return places;
}

void installLineUp() {
    publish<pb::DseBattleTankList>();
    publish<pb::DseFormation>();
    publish<pb::DseTeamInfo>();
    publish<pb::DseTeamNameData>();
    handle(chooseTeam);
    handle(deployShip);
    handle(reorderTeam);
    handle(renameTeam);

    onNewPlayer(createLine);
    onVeteran(makeVeteran);
    onRecompute(markFittedGear);
    onRecompute(computePower);
}

}  // namespace zorvy::sandbox
