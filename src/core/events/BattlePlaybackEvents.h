#pragma once

// Events about a battle while it plays.

#include <functional>
#include <string>

namespace pb {
class BattleAction;
class DseBattleStart;
}  // namespace pb

namespace zorvy::event {

struct Battle_Speed_Init {
    int level = 1;
};

struct Battle_Speed_Set {
    int level = 1;
};

struct Battle_Start_Info {
    const pb::DseBattleStart* start = nullptr;
};

/// One of the two signals that start a battle: the scene's, once both fleets stand, or a record's.
struct Battle_Start {
    bool fleetsStand = false;
};
struct Battle_Play_Round {};
struct Battle_Play_Action {};

struct Battle_Play_Attack {
    const pb::BattleAction* action = nullptr;
};

struct Battle_Play_Attack_End {};
struct Battle_Play_Anim {};
struct Battle_End {};
struct Battle_Start_Anim {};
struct Battle_Start_Anim_End {};
struct Battle_Hide_Icon {};

/// A one-shot timer that the end of the battle cancels.
struct Battle_Schedule {
    std::function<void()> nHandler{};
    double fInterval = 0;  ///< Seconds.
};

struct Battle_Active_Tank {
    const pb::BattleAction* action = nullptr;
};

struct Battle_Unactive_Tank {
    const pb::BattleAction* action = nullptr;
};

struct Battle_Shake {
    float intensity = 0;
    float duration = 0;
};

struct Battle_Test {
    std::string k{};
};

struct Battle_Music_Start {};
struct Battle_Music_End {};

struct Battle_UI_Round {
    int round = 1;
};

struct Battle_Skip_Show {
    int star = 0;  ///< The stage's stars before this battle.
};

struct SetBattleSpeed {};

struct TankidToBuffTips {
    int tankId = 0;
};

struct Battle_Resever_Up {
    const pb::BattleAction* action = nullptr;
};

struct Battle_Resever_Up_All_End {};
struct Tank_Resever_Up_End {};

struct Tank_Resever_Up {
    bool isLeft = false;
    int reserveUpNum = 0;
};

}  // namespace zorvy::event
