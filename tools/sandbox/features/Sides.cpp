/*
 * Turns ships from three sources, the player's team, another player's fleet and rows of the NPC
 * table, into the one form that a battle takes. A ship's index in tanklist is its place on the
 * field, so gaps are kept as entries with kNoId instead of being left out. Once both sides exist,
 * stiffenAgainst can scale the enemies to the fleet they meet, and dropReserves can cut a side
 * down to the field.
 */
#include "tools/sandbox/features/Sides.h"

#include "tables/NpcTables.h"
#include "tools/sandbox/features/Cast.h"
#include "tools/sandbox/features/Fight.h"
#include "tools/sandbox/features/LineUp.h"
#include "tools/sandbox/features/Player.h"

namespace zorvy::sandbox {
namespace {

/// Between the ids of the player's ships and those of the cast's.
constexpr int kFirstNpcShipId = 800'001;
// Counted in hits of the fleet's weakest gun, as an average over the enemies.
constexpr int kHitsThatAnEnemyStands = 5;
constexpr int kHitsThatAFriendStands = 12;

void addEmptyPlace(pb::BattlePlayer& side) {
    side.add_tanklist()->set_id(kNoId);
}

// Only adds: a side that already has kFieldPlaces entries or more keeps its reserves.
void fillField(pb::BattlePlayer& side) {
    while (side.tanklist_size() < kFieldPlaces) addEmptyPlace(side);
}

// Ships enter with a full hull whatever hp they had. The critical value is set by hand because its
// field has another name in the two messages.
void addShipTo(pb::BattlePlayer& side, const pb::TankData& ship) {
    pb::BattleTank& unit = *side.add_tanklist();
    copyMatchingFields(ship, unit);
    unit.set_hp(ship.maxhp());
    unit.set_cri(ship.critical());
}

void addNpcTo(pb::BattlePlayer& side, const NpcDataTemplate& row) {
    // Read before the entry is added, since adding raises the size. The ship at place 2 gets the
    // id 800003, and an empty place uses up its number too.
    const int place = side.tanklist_size();
    pb::BattleTank& unit = *side.add_tanklist();
    unit.set_id(std::to_string(kFirstNpcShipId + place));
    unit.set_tankid(row.id);
    unit.set_name(row.name);
    unit.set_skillid(row.normalSkill);
    unit.set_rageskillid(row.rageSkill);
    unit.set_hp(row.hp);
    unit.set_maxhp(row.hp);
    // A unit has a single attack value, so the stronger of the row's two guns stands for both.
    unit.set_attack(std::max(row.fire, row.explosion));
    unit.set_firedefence(row.fireDef);
    unit.set_explosiondefence(row.explosionDef);
    unit.set_speed(row.speed);
    unit.set_hit(row.hit);
    unit.set_dodge(row.dodge);
    unit.set_cri(row.critical);
    unit.set_tough(row.tough);
}

}  // namespace

pb::BattlePlayer playerSide(int formationId) {
    pb::BattlePlayer side;
    copyMatchingFields(player(), side);
    side.set_uid(playerUid());
    for (const pb::TankData* ship : teamFor(formationId)) {
        if (ship) {
            addShipTo(side, *ship);
        } else {
            addEmptyPlace(side);
        }
    }
    return side;
}

pb::BattlePlayer sideOf(const OtherPlayer& other) {
    pb::BattlePlayer side;
    describe(other, side);
    for (const pb::TankData& ship : other.fleet) addShipTo(side, ship);
    fillField(side);
    return side;
}

// An id without a row becomes an empty place, so that the ships after it stay where the table put
// them.
pb::BattlePlayer npcSide(std::span<const int> npcIds) {
    pb::BattlePlayer side;
    for (const int npcId : npcIds) {
        if (const NpcDataTemplate* row = NpcDataTemplate::find(npcId)) {
            addNpcTo(side, *row);
        } else {
            addEmptyPlace(side);
        }
    }
    fillField(side);
    return side;
}

// Finds what the fleet's weakest gun can do and what its frailest ship can bear, then scales the
// enemies to both. It expects at least one ship afloat in the fleet, as the two minimums start at
// the largest int.
void stiffenAgainst(const pb::BattlePlayer& fleet, pb::BattlePlayer& enemies) {
    int weakestGun = std::numeric_limits<int>::max();
    int harmlessGun = std::numeric_limits<int>::max();
    for (const pb::BattleTank& ship : fleet.tanklist()) {
        if (!isAfloat(ship)) continue;
        const int defence = std::min(ship.firedefence(), ship.explosiondefence());
        weakestGun = std::min(weakestGun, ship.attack());
        // A ship with a lower defence of 100 and 1200 hull gives 100 + 1200 / 12 = 200. The
        // smallest such value wins, so a raised gun is measured by the frailest ship.
        harmlessGun = std::min(harmlessGun, defence + ship.maxhp() / kHitsThatAFriendStands);
    }
    std::int64_t hulls = 0;
    for (const pb::BattleTank& ship : enemies.tanklist()) hulls += ship.maxhp();
    // With a weakest gun of 200 and 3 enemies afloat this is 5 * 200 * 3 = 3000. The leading 1.
    // makes the product a double, which an int could overflow.
    const double wanted =
        1. * kHitsThatAnEnemyStands * weakestGun * std::ranges::count_if(enemies.tanklist(), isAfloat);
    // With no enemy afloat, wanted is 0 and this returns, so the division by hulls below is not
    // reached.
    if (hulls >= wanted) return;

    for (pb::BattleTank& ship : *enemies.mutable_tanklist()) {
        if (!isAfloat(ship)) continue;
        // One factor for all keeps the ships' proportions: hulls of 1500 in total against 3000
        // wanted turn 400 into 800.
        ship.set_maxhp(static_cast<int>(ship.maxhp() * wanted / hulls));
        ship.set_hp(ship.maxhp());
        ship.set_attack(std::max(ship.attack(), harmlessGun));
    }
}

// Reserves stand behind the first kFieldPlaces entries, so cutting from the end leaves the places
// on the field as they were.
void dropReserves(pb::BattlePlayer& side) {
    while (side.tanklist_size() > kFieldPlaces) side.mutable_tanklist()->RemoveLast();
}

}  // namespace zorvy::sandbox
