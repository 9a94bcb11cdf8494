#pragma once

// The simple rule for a ship's attributes and combat power. Of all that may raise them, it counts level, training,
// parts, medals, commander and crews.

#include <map>

namespace pb {
class BattleTankData;
class TankData;
}  // namespace pb

namespace zorvy::sandbox {

/// Sums by attribute id (tables/AttributeIds.h).
using Bonuses = std::map<int, double>;

/// What the gear at a position of the player's battle line adds.
Bonuses gearBonuses(const pb::BattleTankData& position);
/// Fills in the ship's name and attributes.
void computeAttributes(pb::TankData& ship, const Bonuses& bonuses = {});
int powerOf(const pb::TankData& ship);

}  // namespace zorvy::sandbox
