// The design tables of the two plunder modes: the gold island (OreRob) and the treasure hunt (Rob, Robbery).
#pragma once

#include <string>
#include <vector>

#include "tables/Table.h"

namespace zorvy {

template <class Row>
struct PlunderNpcTable : Table<Row> {
    COLUMN(int, id);  ///< stands in place of a uid
    COLUMN(std::string, name);
    COLUMN_SERIES(int, pos, 8, refersTo("NpcDataTemplate"));  ///< 0 is an empty place
    COLUMN(int, power);
    COLUMN(int, camp);
};

struct OreRobNPCDataTemplate : PlunderNpcTable<OreRobNPCDataTemplate> {
    COLUMN(int, group);
    COLUMN(int, lowLimit);  ///< the group's band of player levels
    COLUMN(int, highLimit);
};

struct RobNPCDataTemplate : PlunderNpcTable<RobNPCDataTemplate> {
    /// The opponent that the tutorial sends the player against.
    static constexpr int kTutorialOpponent = 100;
};

/// The levels of the opponents that the server offers to a player of each level.
template <class Row>
struct LevelBandTable : Table<Row> {
    COLUMN(int, level);
    COLUMN(int, lowLimit);
    COLUMN(int, highLimit);
};

struct OreRobLevelLimitTemplate : LevelBandTable<OreRobLevelLimitTemplate> {};
struct RobberyLevelLimitTemplate : LevelBandTable<RobberyLevelLimitTemplate> {};

/// The band of player levels that each group of servers serves.
struct OreRobServerTemplate : Table<OreRobServerTemplate> {
    COLUMN(int, globalid, refersTo("GlobalServerDataTemplate"));
    COLUMN(int, lowLimit);
    COLUMN(int, highLimit);
};

}  // namespace zorvy
