#pragma once

// The camp war's screens, which its manager opens.

#include "protocol/battle.pb.h"

namespace zorvy::route {

/// The entrance, on its camp standing (1) or its ranking of merit (2).
struct CampWarEntrance {
    int tab = 1;
};

/// The war map, with the battle screen over it.
struct CampWarBattle {};

/// The outcome of one of the player's clashes.
struct CampWarFightResult {
    pb::DseBattleStart battle;
};

}  // namespace zorvy::route
