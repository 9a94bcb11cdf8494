#pragma once

// The player's ships and their pieces. A ship's attributes follow by themselves from its level, training and gear.

#include "protocol/ship.pb.h"
#include "tables/Reward.h"
#include "tools/sandbox/core/OwnedLists.h"

namespace zorvy::sandbox {

/// What the advance into red takes besides material ships, and what dismantling a red ship gives back.
inline constexpr Reward kAdvanceParts{RewardKind::AdvGenericParts, 0, 100};
inline constexpr Reward kAdvanceItem{RewardKind::Item, 1081, 150};

List<pb::TankData>& ships();

/// A ship of that row of TankDataTemplate, with the attributes that it has without gear, and without an id.
pb::TankData makeShip(int templateId, int level = 1);
pb::TankData& addShip(int templateId, int level = 1);
/// Gear that raises one kind of attack is of no use to a ship with the other.
bool suits(int attribute, const pb::TankData& ship);

}  // namespace zorvy::sandbox
