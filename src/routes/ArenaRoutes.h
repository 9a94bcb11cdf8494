// The screens on which players meet each other.
#pragma once

namespace zorvy::route {

/// The list of the modes in which players fight each other.
struct Contend {};

/// The arena's ladder. ArenaManage opens it once the server has admitted the player; while it is open, nothing happens.
struct Arena {};

/// The treasure hunt's main screen. Enter it by `GrabTreasureManager::OpenMainView`.
struct GrabMain {};

/// Where challenge tokens are used from the bag, or bought.
struct GrabPlunderUsePanel {};

/// The gold island. Enter it by `MineData::openIsland`.
struct Mine {};

/// The armament escort beside the gold island: the player's own run and the runs that may be robbed.
struct Escort {};

/// The island's invitation of guild members to assist a running escort; its confirmation sends it.
struct EscortInvite {};

/// The popup of a new grade in the cross-server arena. It raises `GlobalArena_ClosePromotionSuccess` as it closes.
struct GlobalArenaPromotionSuccess {
    int lastGradeid = 0;
    int gradeid = 0;
};

/// The ranking screen, on the list that `RankData::_curRankIndex` names.
struct RankView {};

}  // namespace zorvy::route
