// The design tables of guilds and their bosses.
#pragma once

#include <string>
#include <vector>

#include "tables/Reward.h"
#include "tables/Table.h"

namespace zorvy {

/// The levels of a guild. The row count is the highest.
struct GuildTemplate : Table<GuildTemplate> {
    COLUMN(int, level);
    COLUMN(int, exp);                   ///< the construction points for reaching this level
    COLUMN(int, count);                 ///< the most members
    COLUMN(int, viceCommander);         ///< the most deputies
    COLUMN_SERIES(int, bossReward, 3);  ///< the factor on each boss's rank rewards
    COLUMN_SERIES(int, redbagReward, 3);
};

/// The donations, of which a member may make one a day.
struct GuildContributeTemplate : Table<GuildContributeTemplate> {
    COLUMN(int, id);
    COLUMN(std::string, name);
    COLUMN(CostType, costType);  ///< gold or diamonds
    COLUMN(int, costValue);
    COLUMN(int, addGuildExp);    ///< construction points
    COLUMN(int, addGuildPoint);  ///< the donor's contribution
};

struct GuildscienceTemplate : Table<GuildscienceTemplate> {
    COLUMN(int, id);
    COLUMN(std::string, name);
    COLUMN(std::string, desc1);  ///< where it acts
    COLUMN(std::string, desc2);  ///< what it gives
    COLUMN(std::string, icon, picture());
    COLUMN(int, ratio);  ///< the guild levels that open each further level
    COLUMN(int, type);   ///< 1 a share, 0 a plain count
    COLUMN(bool, display);
};

/// The cost and effect of the eight guild sciences at each level.
struct GuildsciencedataTemplate : Table<GuildsciencedataTemplate> {
    COLUMN(int, id);                 ///< the level
    COLUMN_SERIES(int, cost, 8);     ///< construction points
    COLUMN_SERIES(int, science, 8);  ///< in 1/10000; the sixth is a number of challenge tokens
};

/// The three guild bosses, each at three difficulties.
struct ArmygroupBossTemplate : Table<ArmygroupBossTemplate> {
    COLUMN(int, index);
    COLUMN(int, openlevel1);  ///< the guild level needed
    COLUMN(int, opentimes);
    COLUMN(int, challengetimes);
    COLUMN(int, type);
    COLUMN(int, bossid, refersTo("NpcDataTemplate"));
    COLUMN(std::vector<int>, buffid);
    COLUMN(std::vector<int>, format);
    COLUMN(int, ranklevel);
    COLUMN(int, exTime);                                        ///< the hours within which a kill is a speed kill
    COLUMN(int, exGiftid, refersTo("GiftDataTemplate", "id"));  ///< the gift for a speed kill
    COLUMN(int, giftid, refersTo("GiftDataTemplate", "id"));    ///< the gift for the kill
    COLUMN(std::string, describe);
    COLUMN(std::string, rewardname);
    COLUMN(std::string, picture);
    COLUMN(std::string, starttime);
    COLUMN(std::string, endtime);
    COLUMN(int, difficulty);  ///< 1 easy, 2 normal, 3 hard
    COLUMN(int, form);        ///< which of the three bosses
};

/// The reward of each place in the damage ranking of each boss.
struct ArmygroupBossGiftTemplate : Table<ArmygroupBossGiftTemplate> {
    COLUMN(int, ID);
    COLUMN(int, rank);
    COLUMN(int, type, refersTo("ArmygroupBossTemplate"));
    COLUMN(int, giftid, refersTo("GiftDataTemplate", "id"));   ///< scaled by the guild's level
    COLUMN(std::string, group);                                ///< the places that share this reward
    COLUMN(int, giftid2, refersTo("GiftDataTemplate", "id"));  ///< not scaled
    COLUMN(int, difficulty);
    COLUMN(int, form);
};

/// The server's figures of each boss at each of its levels.
struct ArmygroupBossLevelTemplate : Table<ArmygroupBossLevelTemplate> {
    COLUMN(int, ID);
    COLUMN(int, level);
    COLUMN(int, type, refersTo("ArmygroupBossTemplate"));
    COLUMN(int, gold);
    COLUMN(int, rankgold);
    COLUMN(int, bossattack);
    COLUMN(int, soldierattack);
    COLUMN(int, hpmax);
    COLUMN(int, firedefence);
    COLUMN(int, explosiondefence);
};

template <class Row>
struct RedPacketTable : Table<Row> {
    COLUMN(int, id);
    COLUMN(RewardKind, type);
    COLUMN(int, total);
    COLUMN(int, num);  ///< of shares
    COLUMN(int, min);  ///< the smallest share
};

/// The red packets that a guild gets each day.
struct GuildRedPacketDailyTemplate : RedPacketTable<GuildRedPacketDailyTemplate> {};

/// The red packets that a member may send.
struct GuildRedPacketGiveTemplate : RedPacketTable<GuildRedPacketGiveTemplate> {
    COLUMN(int, vip);
    COLUMN(int, points);                                      ///< the price
    COLUMN(int, giftid, refersTo("GiftDataTemplate", "id"));  ///< for the sender
    COLUMN(std::string, name);
};

}  // namespace zorvy
