/*
 * Keeps the player's ships in one saved list and builds new ones from their table rows. Code
 * elsewhere changes that list in place through ships(); sendShipChanges compares its state before
 * and after and sends the client the difference. New ships, whether starting, veteran or given as
 * a reward, pass through addShip, which has makeShip fill in the row's skills and attributes and
 * then gives the ship its id.
 */
#include "tools/sandbox/features/Ships.h"

#include "tables/AttributeIds.h"
#include "tables/ShipTables.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/features/Attributes.h"
#include "tools/sandbox/features/Player.h"

namespace zorvy::sandbox {
namespace {

/// The first is in the line from the start; the tutorial deploys the second.
constexpr int kStartingShips[] = {42200, 12100};
/// In the order of the battle line.
constexpr int kVeteranLine[] = {40204, 30303, 10103, 20103, 50102, 40505, 30602, 10302, 20302, 40302};
/// The twins are material for remoulding.
constexpr int kVeteranSpares[] = {40300, 40300, 40300, 50100, 50100, 50100, 10400, 30400, 41200, 31900, 11700,
                                  21100, 51100, 51100, 51600, 22200, 32700, 13100, 52000, 42600, 13300, 52500};

// Added ships go out one message apiece, changed and removed ones as a list each. A list that
// would be empty is not sent.
void sendShipChanges(const pb::DseTankList& before, const pb::DseTankList& now) {
    const ListChanges changes(before.tanklist(), now.tanklist());
    for (const pb::TankData& ship : changes.added) {
        pb::DseAddTank added;
        *added.mutable_tank() = ship;
        sendBeforeChanges(added);
    }
    if (!changes.changed.empty()) {
        pb::DseUpdateTank updated;
        *updated.mutable_tanks() = changes.changed;
        sendBeforeChanges(updated);
    }
    if (!changes.removed.empty()) {
        pb::DseDelTank removed;
        *removed.mutable_deltanklist() = changes.removedIds;
        sendBeforeChanges(removed);
    }
}

void makeVeteran() {
    // The starting ships would otherwise stay in the list beside the veteran's own.
    ships().Clear();
    int level = kVeteranLevel;
    // Levels fall by one along the line: the first ship has kVeteranLevel and the tenth nine less.
    for (const int templateId : kVeteranLine) addShip(templateId, level--);
    for (const int templateId : kVeteranSpares) addShip(templateId);
    giveAll({{RewardKind::TankPiece, 102, 34},
             {RewardKind::TankPiece, 401, 18},
             {RewardKind::TankPiece, 305, 9},
             {RewardKind::TankPiece, 415, 40}});
}

}  // namespace

List<pb::TankData>& ships() {
    return *saved<pb::DseTankList>().mutable_tanklist();
}

pb::TankData makeShip(int templateId, int level) {
    // findOrBlank would pass over an unknown kind with a blank row, so the mistake is reported
    // before that row is used.
    if (!TankDataTemplate::find(templateId)) programmingError("sandbox: there is no ship {}", templateId);
    const TankDataTemplate& row = TankDataTemplate::findOrBlank(templateId);
    pb::TankData ship;
    ship.set_tankid(templateId);
    ship.set_level(level);
    ship.set_skillid(row.normalSkill);
    ship.set_rageskillid(row.rageSkill);
    ship.set_passiveskillid(row.passiveSkill);
    // Asking for the mutable part creates it, so training and skill data are present in the
    // message even while they are empty.
    ship.mutable_train();
    ship.mutable_skill();
    // Comes last, when the kind, level and training that the attributes follow from are in place.
    computeAttributes(ship);
    return ship;
}

pb::TankData& addShip(int templateId, int level) {
    // The right side of the assignment is evaluated first, so the ship is finished before the list
    // grows by an entry.
    pb::TankData& ship = *ships().Add() = makeShip(templateId, level);
    ship.set_id(newId());
    return ship;
}

// Refuses one attribute per ship: the fire attack bonus for a ship of explosive attack, the
// explosive one for any other. Attributes that concern neither attack suit every ship.
bool suits(int attribute, const pb::TankData& ship) {
    const bool explosive = TankDataTemplate::findOrBlank(ship.tankid()).atkType == AttackType::Explosive;
    return attribute != (explosive ? BUFF_FIREATKADD : BUFF_EXPLATKADD);
}

void installShips() {
    // A ship given as a reward becomes a record of its own through addShip, while pieces are
    // merely counted in stacks.
    keepAsRecords(RewardKind::Tank, ships, &pb::TankData::tankid, [](int templateId) { addShip(templateId); });
    keepInStacks(RewardKind::TankPiece, pb::DseTankPieceList::default_instance());
    publishChanges(sendShipChanges);
    publish<pb::DseTankPieceList>();
    publish<pb::DseTankChargeCount>();

    onNewPlayer([] {
        for (const int templateId : kStartingShips) addShip(templateId);
    });
    onVeteran(makeVeteran);
}

}  // namespace zorvy::sandbox
