#pragma once

// The sides of a battle, made from the player's teams, the cast and the tables of computer ships.

#include <span>

#include "protocol/battle_record.pb.h"

namespace zorvy::sandbox {

struct OtherPlayer;

/// The team of a play mode (`TeamInfo.formationid`). The ships keep their own ids.
pb::BattlePlayer playerSide(int formationId = 0);
pb::BattlePlayer sideOf(const OtherPlayer& other);
/// From rows of NpcDataTemplate by place; 0 and -1 are empty places. It has no uid, name or head.
pb::BattlePlayer npcSide(std::span<const int> npcIds);

/// For the modes that are fought without them.
void dropReserves(pb::BattlePlayer& side);

}  // namespace zorvy::sandbox
