// The design tables of the daily world boss.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tables/Reward.h"
#include "tables/Table.h"

namespace zorvy {

/// The event's settings, in one row. Times are in seconds and prices in diamonds.
struct WorldBossTemplate : Table<WorldBossTemplate> {
    COLUMN(int, index);
    COLUMN(int, openday);  ///< days after the server's opening
    COLUMN(int, minlevel);
    COLUMN(int, autolevel);          ///< from which hosting needs no VIP level
    COLUMN(std::string, starttime);  ///< "21:00", in the server's zone
    COLUMN(std::string, endtime);
    COLUMN(std::optional<int>, readytime);
    COLUMN(std::vector<int>, buffstring, refersTo("BuffDataTemplate"));  ///< by level of firepower
    COLUMN(std::vector<int>, buffcost);
    COLUMN(int, cooldown);
    COLUMN(std::vector<int>, autocooldown);
    COLUMN(std::vector<int>, cdcost);  ///< of the day's first, second... clearing of the cool-down
    COLUMN(int, bossid, refersTo("NpcDataTemplate"));
    COLUMN(std::vector<int>, buffid, refersTo("BuffDataTemplate"));
    COLUMN(std::vector<int>, format, refersTo("NpcDataTemplate"));  ///< the boss's line-up; -1 is an empty place
    COLUMN(int, bosshp);
    COLUMN(int, bosspercent);
    COLUMN(int, soldierhppercent);
    COLUMN(int, ranklevel);
    COLUMN(int, bosshpmin);
    COLUMN(int, prizegold);
    COLUMN_SERIES(RewardKind, prizetype, 5);
    COLUMN_SERIES(int, prizeitem, 5, rewardIdOf("prizetype"));
    COLUMN_SERIES(int, prizenum, 5);
};

/// The boss's strength and gold, by player level.
struct WorldBossLevelTemplate : Table<WorldBossLevelTemplate> {
    COLUMN(int, level);
    COLUMN(int, gold);
    COLUMN(int, rankgold);
    COLUMN(int, bossattack);
    COLUMN(int, soldierattack);
    COLUMN(int, hpmax);
    COLUMN(int, firedefence);
    COLUMN(int, explosiondefence);
};

/// The prizes of the damage ranking.
struct WorldBossGiftTemplate : Table<WorldBossGiftTemplate> {
    COLUMN(int, rank);
    COLUMN(int, gold);
    COLUMN_SERIES(RewardKind, prizetype, 5);
    COLUMN_SERIES(int, prizeitem, 5, rewardIdOf("prizetype"));
    COLUMN_SERIES(int, prizenum, 5);
};

}  // namespace zorvy
