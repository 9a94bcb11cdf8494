#pragma once

// Events about starting, replaying and leaving battles.

#include <functional>
#include <optional>
#include <string>

#include "core/BattleExtras.h"

namespace pb {
class BattleInfo;
class BattlePlayer;
class DseBattleReply;
class DseBattleStart;
class DseBattleStartBySweep;
class DseExpeditionAttack;
class DseRobberyPiece;
class GlobalBattleReplyInfo;
}  // namespace pb

namespace zorvy {
struct FirstBattle;
}

namespace zorvy::event {

/// A recorded battle, as the battle logs of the mailbox and the game modes hold it.
struct BattleLogReply {
    const pb::BattleInfo* info = nullptr;
    const pb::BattlePlayer* atk = nullptr;
    const pb::BattlePlayer* dfd = nullptr;
    std::optional<int> star{};  ///< Without it no result screen follows.
};

/// The stars of a replay reply, kept absent where the reply has none.
template <class Reply>
std::optional<int> starOf(const Reply& reply) {
    return reply.has_star() ? std::optional(reply.star()) : std::nullopt;
}

/// Starts a battle.
struct Battle_Enter {
    std::string targetID{};
    int type = 0;                ///< A BATTLE_TYPE.
    int sweep = 0;               ///< As in DceBattleStart.
    std::function<void()> cb{};  ///< Runs behind the closed cover, before the scene opens.
    std::optional<int> rank{};   ///< Arena only: the opponent's place.
    std::optional<int> selfrank{};
    std::optional<int> partpieceid{};  ///< Robberies only: the piece wanted.
};

struct Battle_Sweep {
    std::string targetID{};
    int type = 0;                      ///< A BATTLE_TYPE.
    int sweep = 0;                     ///< As in DceBattleStart.
    std::optional<int> partpieceid{};  ///< Robberies only: the piece wanted.
};

struct Battle_Sweep_Result {
    const pb::DseBattleStartBySweep* reply = nullptr;
};

struct Battle_Exit {};

/// The battle scene has closed.
struct Battle_CompletelyExit {
    int id = 0;  ///< The elite stage attacked last.
};

struct Battle_Replay {};
struct Battle_Battle_Again {};

struct Battle_Battle_NextStage {
    int type = 0;
    int stageid = 0;
};

struct Battle_PlayLocal_Start {
    const FirstBattle* info = nullptr;
    std::function<void()> cb{};  ///< Runs behind the closed cover, when the scene has opened.
};

struct Battle_PlayLocal_Data {
    const pb::BattleInfo* info = nullptr;
};

struct Battle_PlayLocal_Ended {};
struct Battle_Show_Statistic {};
struct Battle_Show_ShareView {};

struct Battle_Play_Record {
    const pb::DseBattleReply* reply = nullptr;
};

struct Battle_GuildWar {
    const pb::BattleInfo* info = nullptr;
    const pb::DseBattleStart* battleStart = nullptr;
    BattleExtras extras{};
    bool isAgain = false;  ///< Keeps the open scene.
    int bgId = 1;
};

struct Battle_Result_View {};

/// Replaces the request that "battle again" repeats.
struct Battle_Replace {
    std::string targetID{};
    int type = 0;   ///< Battle type.
    int sweep = 0;  ///< Runs to sweep, 0 for a fight.
};

struct Battle_MineRob_Start {
    std::string targetid{};
    std::string atkuid{};
    bool assist = false;
    int index = 1;  ///< 1 to 3.
};

struct Battle_MineRob_Battlelog {
    BattleLogReply reply{};
    std::function<void()> cb{};
};

struct Battle_Mine_Battle_Again {
    std::string targetid{};
    std::string atkuid{};
    bool assist = false;
    int index = 1;  ///< 1 to 3.
};

struct Battle_ArenaOrRob_Battlelog {
    BattleLogReply reply{};
    std::function<void()> cb{};
};

struct Battle_GlobalArena_Start {
    const pb::BattleInfo* info = nullptr;
    const pb::DseBattleStart* battleStart = nullptr;
    BattleExtras extras{};
    bool isAgain = false;  ///< Keeps the open scene.
    int bgId = 1;
};

struct Battle_Expedition_Start {
    const pb::DseExpeditionAttack* info = nullptr;
};

struct Battle_PeakArena_Battlelog {
    const pb::GlobalBattleReplyInfo* reply = nullptr;
    std::function<void()> cb{};
};

struct Battle_OnKeyGrab_Result {
    const pb::DseRobberyPiece* reply = nullptr;
};

struct Battle_EscortAttack_Start {
    std::string uid{};  ///< The owner of the escort.
};

struct Battle_Escort_Battlelog {
    BattleLogReply reply{};
    std::function<void()> cb{};
};

}  // namespace zorvy::event
