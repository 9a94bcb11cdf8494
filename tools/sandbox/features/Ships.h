#pragma once

// The player's ships and their pieces. A ship's attributes follow by themselves from its level, training and gear.

#include "protocol/ship.pb.h"
#include "tools/sandbox/core/OwnedLists.h"

namespace zorvy::sandbox {

List<pb::TankData>& ships();

/// A ship of that row of TankDataTemplate, with the attributes that it has without gear, and without an id.
pb::TankData makeShip(int templateId, int level = 1);
pb::TankData& addShip(int templateId, int level = 1);

}  // namespace zorvy::sandbox
