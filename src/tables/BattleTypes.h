// The kinds of battle and of stored battle record. The numbers travel on the wire.
#pragma once

namespace zorvy {

enum BATTLE_TYPE : int {
    BATTLE_TYPE_Local = 0,  ///< The tutorial's scripted battle.
    BATTLE_TYPE_STAGE = 1,
    BATTLE_TYPE_ADVSTAGE = 2,  ///< Elite stage.
    BATTLE_TYPE_ROBBERY = 3,
    BATTLE_TYPE_ARENA = 4,
    BATTLE_TYPE_GUARD = 5,       ///< Oil-field guard.
    BATTLE_TYPE_DAILY = 6,       ///< National treasure or supply line.
    BATTLE_TYPE_CAMPBATTLE = 7,  ///< Never shown in the battle scene.
    BATTLE_TYPE_ENEMY = 8,       ///< Revenge.
    BATTLE_TYPE_TOURNAMENT = 9,
    BATTLE_TYPE_TOURNAMENT_REPLAY = 10,
    BATTLE_TYPE_ROBBERY_MEDAL = 11,
    BATTLE_TYPE_WORLDBOSS = 12,
    BATTLE_TYPE_GUILDBATTLE = 13,
    BATTLE_TYPE_GUILDBATTLE_PVE = 14,  ///< Guild war against a guard fleet.
    BATTLE_TYPE_GUILDBOSS = 15,
    BATTLE_TYPE_GLOBALARENA = 16,
    BATTLE_TYPE_EXPEDITION = 17,
    BATTLE_TYPE_ESCORT = 19,
    BATTLE_TYPE_ESCORT_BATTLELOG = 20,
    BATTLE_TYPE_MINE_ROB = 100,
    BATTLE_TYPE_MINE_BATTLELOG = 101,
    BATTLE_TYPE_ARENAANDROB_BATTLELOG = 102,
    BATTLE_TYPE_PEAKARENA = 110,
};

/// Daily stages up to this number are the national treasure, the later ones the supply line.
inline constexpr int kLastTreasureStage = 3;

/// The `type` of a request for a stored battle.
namespace BATTLE_LOG_TYPE {
inline constexpr int ARENAORROB = 0;
inline constexpr int MINE = 1;
inline constexpr int GUILDWAR = 2;
inline constexpr int GlobalArena = 3;
inline constexpr int ESCORT = 4;
}  // namespace BATTLE_LOG_TYPE

}  // namespace zorvy
