#pragma once

// Events about the guild war.

#include <string>

namespace pb {
class DseGuildRankList;
class DseRankList;
}  // namespace pb

namespace zorvy::event {

struct GuildWarView {
    enum class Kind {
        synctime,
        time_update,
        SelfData_update,
        EnemyData_update,
        War_apply_update,
        War_attack_update,
        War_buyCnt,
        update_upgrade,
        updgrade_enterBattle,
        update_supportNum,
        update_battleRecord,
        update_battleLog,
        update_progressInfo,
        update_ProgressUI,
        update_champion,
        update_Worship_Success,
        update_Worship_Champion,
        notify_Update,
        notify_md5_Update,
        close_uiWaring,
        EXIT_FROM_SERVER,
        RemoveFxMove
    };
    Kind kind = Kind::synctime;
};

struct GuildWarTapItem {
    int position = 1;  ///< From 1.
};

struct GuildWarOpt {
    enum class Type {
        PlayerNode_Selected,
        BattlePos_update,
        War_attack_Confirm,
        War_attack_update_delay,
        War_attack_update_delayEnd,
        replayBattle_star,
        update_RankUI
    };
    Type type = Type::PlayerNode_Selected;
    int idx = 0;   ///< PlayerNode_Selected: the place from 1, or 0 for none.
    int star = 0;  ///< replayBattle_star: 1 when the own side won.
    int starTemp = 0;
    int starLast = 0;
    std::string targetUid{};                   ///< The node that War_attack_update_delay is about.
    const pb::DseRankList* players = nullptr;  ///< update_RankUI has one of the two rankings.
    const pb::DseGuildRankList* guilds = nullptr;
};

}  // namespace zorvy::event
