#pragma once

// The battle line with the gear at each position, and the teams that order it. The ships' attributes, the player's
// power and the marks on fitted gear follow from it by themselves.

#include <vector>

#include "protocol/formation.pb.h"
#include "tools/sandbox/features/Ships.h"

namespace zorvy::sandbox {

/// Of a team: eight on the field, then two reserves. The battle line has as many positions.
inline constexpr int kTeamPlaces = 10;

/// Every position, open or not, with every slot present: empty ones hold kNoId.
List<pb::BattleTankData>& battleLine();

bool isDeployed(const std::string& shipId);
/// Puts a ship at a position, and into every team: where the ship before it stood, or else at the first free place.
void deploy(const std::string& shipId, int position);

/// The ships of the team that a play mode (`TeamInfo.formationid`) uses, by place; null for an empty place.
std::vector<const pb::TankData*> teamFor(int formationId);

}  // namespace zorvy::sandbox
