/*
 * Carries the signals of several contests in two styles: a separate empty or one-field struct for
 * a single signal, and one struct with an enum for a contest that has many. Listeners to the enum
 * style receive every signal of that contest through one type and have to branch on the value. No
 * event here carries a reply, so results have to be read from wherever they are stored.
 */
#pragma once

// Events about the arena, the tournaments, the world boss, the oil-field guard, the quiz and the
// rankings.

namespace zorvy::event {

struct GuardOilfeild_Open {};
struct Answer_Open {};

struct TournamentView {
    enum class Kind {
        STEP_UPDATE,
        time_update,
        SyncData,
        StartFightPickup,
        FightPickup,
        cdPickupPos_Clean,
        StartFightUpgradePre,
        FightUpgrade,
        StartFightSemifinal,
        FightFinal,
        HasBattleRet,
        Support,
        BattleAnimEnd,
        BattleAnim_AllEnd,
        review_team,
        revew_last,
        RemoveFxMove
    };
    // The default is a real signal, not a neutral value: an event posted as `{}` counts as
    // `STEP_UPDATE`.
    Kind kind = Kind::STEP_UPDATE;
};

struct WorldBossView {
    enum class Kind {
        time_update,
        timeflag_chg,
        status_chg,
        status_bossDead,
        rank_update,
        buff_update,
        cd_clean,
        ended,
        autobat_batStart,
        autobat_stateUpdate,
        autobat_bossDead,
        BattleAnimEnd
    };
    // Set this explicitly when posting, since an omitted value is indistinguishable from a genuine
    // `time_update`.
    Kind kind = Kind::time_update;
};

struct Guard_Close {};
struct GuardRank_Open {};
struct ArenaDataUpdate {};
struct Update_GoldAndTech {};
struct Update_Contend {};
struct Rank_Change_Label {};
struct Set_Rank_Label {};
struct Hide_Rank_Label {};
struct Update_Arena_Rob {};

struct GuardMaxStage {
    int stage = 0;
};

struct Refresh_Answer_Result {};
struct Refresh_Answer_Clear {};
struct Answer_Close {};
struct WorldBossIsKilled {};

struct GT_refreshView {
    enum class Name {
        group,
        apply,
        update,
        record,
        match,
        guessSuc,
        worship,
        palaceHall,
        huigu,
        list,
        clickBtn,
        guess,
        close,
        closeCombat
    };
    // The selector is called `name` here, not `kind` as in the two structs above, so code shared
    // between them cannot read it by one member name.
    Name name = Name::group;
};

}  // namespace zorvy::event
