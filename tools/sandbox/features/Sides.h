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

/// Raises the hulls and guns of enemies that the fleet has outgrown, so that there is a battle to watch: each stands a
/// few hits, and its own leave a mark. They stay far too weak to win.
void stiffenAgainst(const pb::BattlePlayer& fleet, pb::BattlePlayer& enemies);

/// For the modes that are fought without them.
void dropReserves(pb::BattlePlayer& side);

}  // namespace zorvy::sandbox
