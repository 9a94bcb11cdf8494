// The design tables of guilds and their bosses.
#pragma once

#include <string>
#include <vector>

#include "tables/Table.h"

namespace zorvy {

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
    COLUMN(int, bossid);  ///< a row of NpcDataTemplate
    COLUMN(std::vector<int>, buffid);
    COLUMN(std::vector<int>, format);
    COLUMN(int, ranklevel);
    COLUMN(int, exTime);    ///< hours that the boss lives
    COLUMN(int, exGiftid);  ///< the gift for a speed kill
    COLUMN(int, giftid);    ///< the gift for the kill
    COLUMN(std::string, describe);
    COLUMN(std::string, rewardname);
    COLUMN(std::string, picture);
    COLUMN(std::string, starttime);
    COLUMN(std::string, endtime);
    COLUMN(int, difficulty);  ///< 1 easy, 2 normal, 3 hard
    COLUMN(int, form);        ///< which of the three bosses
};

}  // namespace zorvy
