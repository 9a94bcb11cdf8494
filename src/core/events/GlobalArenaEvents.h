/*
 * Announces changes and steps of the arena, mostly through empty structs, so the data has to be
 * stored before its event is posted or a listener would read the old state. A few events carry a
 * small value or a pointer instead.
 */
#pragma once

// Events about the cross-server arena. What a change has stored is read from GlobalArenaData.

namespace pb {
class DseEnterGlobalArena;
}  // namespace pb

namespace zorvy {
struct GlobalArenaLog;
}  // namespace zorvy

namespace zorvy::event {

struct GlobalArenaEnterChange {
    // Borrowed and null by default. A listener that needs the reply later should copy the message,
    // not the pointer.
    const pb::DseEnterGlobalArena* reply = nullptr;
};

struct GlobalArenaPlayerChange {};
struct GlobalArenaEnemyListChange {};
struct GlobalArenaPromotionChange {};

struct GlobalArenaWorshipDataChange {};

struct GlobalArenaLockChange {};
struct GlobalArenaSelectEnemy {};
struct GlobalArenaChallenge {};
struct GlobalArenaChallenge_Start {};
struct GlobalArenaBattleLogChange {};
struct GlobalArenaMineChange {};
struct GlobalArenaGlobalReplayChange {};
struct GlobalArenaGlobalReplayInfo {};
struct GlobalArenaBattleLogSelect {
    // Points at an entry owned elsewhere, so it dangles once the list holding that entry is
    // rebuilt or reallocated.
    const GlobalArenaLog* entry = nullptr;
};

struct GlobalArenaRankData {
    int globalid = 0;
};

// The flag and the count are independent fields, and nothing here keeps them in step: a poster has
// to set both, as `num` alone leaves `visible` false.
struct GlobalArenaUnreadBattleLog {
    bool visible = false;
    int num = 0;
};

struct GlobalArenaMineFull {
    bool full = false;
};

struct GlobalArenaChallengeEndCloseFormation {};
struct GlobalArena_Start {};
struct GlobalArena_End {};
struct GlobalArena_WorshipStart {};
struct GlobalArena_CloseReward {};
struct GlobalArena_ClosePromotionSuccess {};
struct GlobalArena_CloseBattleLog {};

struct GlobalArena_BeAttacked {
    bool isEnd = false;
};

struct GlobalArena_RequestBattleMessage {};
struct GlobalArena_ReceiveBattleMessage {};
struct GlobalArena_CurrentPlayerChanged {};
struct GlobalArena_CurrentPlayerNotChanged {};
struct GlobalArena_CurrentPlayerBecomeProtect {};

}  // namespace zorvy::event
