#pragma once

// Events about the camp war, local and cross-server.

#include <optional>

namespace zorvy::event {

struct Camp_War_Enter {};
struct Camp_War_Exit {};
struct Camp_War_Exit_War_To_InterFace {};

struct Camp_War_Interface_Enter {
    std::optional<int> tab{};
};

struct Camp_War_Interface_Exit {
    bool backHome = false;
};

struct Camp_War_Enter_G {};
struct Camp_War_Interface_Enter_G {};
struct Camp_War_Location {};

struct Camp_War_CD {
    int seconds = 0;
};

struct Camp_War_Battle_Start {};
struct Camp_War_Battle_End {};
struct Camp_War_Detect_End {};
struct CampWarBroadCast {};

/// The manager holds a new data message of the war, of either kind.
struct CampWar_Data {};
/// The manager closes the entrance, or the war map and the battle screen.
struct CampWar_CloseEntrance {};
struct CampWar_CloseWar {};
/// The battle screen plays the duel of a clash; the manager opens its result when the duel ends.
struct CampWar_ShowDuel {};
/// The battle screen shows the war's end ranking with the player's figures of the war.
struct CampWar_EndRanking {
    int attacknum = 0;
    int defendnum = 0;
    int killnum = 0;
    int occupynum = 0;
    int rank = 0;  ///< 0: not ranked
};

}  // namespace zorvy::event
