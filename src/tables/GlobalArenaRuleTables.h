// The settings and prices of the cross-server arena.
#pragma once

#include <string>
#include <vector>

#include "tables/Table.h"

namespace zorvy {

/// One row. Times are in seconds.
struct GlobalArenaBaseDataTemplate : Table<GlobalArenaBaseDataTemplate> {
    COLUMN(int, id);
    COLUMN(int, LevelLimit);
    COLUMN(int, AttackCD);
    COLUMN(int, NoAttackCDTime);
    COLUMN(int, FreeRefreshTimes);
    COLUMN(int, FreeAttackTimes);
    COLUMN(int, rescycle);  ///< one step of the fuel's growth
    COLUMN(std::vector<int>, background);
    COLUMN(int, protecttime);
    COLUMN(int, grabnpcnum);                          ///< the fuel robbed from a computer opponent
    COLUMN(std::vector<std::string>, grabstarttime);  ///< the hour and the minute, as they are shown
    COLUMN(std::vector<std::string>, grabendtime);
    COLUMN(int, victoryhp);
    COLUMN(int, victorynum);
    COLUMN(int, victorytime);
    COLUMN(int, shopNoticeLimit);  ///< the percentage of the gather limit from which the fuel counts as full
    COLUMN(std::vector<int>, victorypower);
    COLUMN(int,
           robpowerratio);  ///< the opponent's power, in percent of the player's, from which a robbery pays in full
};

/// The price of the n-th paid use. The last row holds from there on.
struct GlobalArenaRefreshTemplate : Table<GlobalArenaRefreshTemplate> {
    COLUMN(int, RefreshTimes);
    COLUMN(int, RankRefreshCost);  ///< gold, for new promotion opponents
    COLUMN(int, RefreshCost);      ///< gold, for a new ladder
    COLUMN(int, AttackCost);       ///< diamonds, for a challenge
};

struct GlobalArenaVictoryTemplate : Table<GlobalArenaVictoryTemplate> {
    COLUMN(int, rank);
    COLUMN_SERIES(std::vector<int>, enemy, 3);  ///< a kind, and a lower and an upper bound
};

}  // namespace zorvy
