// The design tables of the arena's daily pay and the gold island's searches.
#pragma once

#include "tables/Table.h"

namespace zorvy {

/// What a place earns at the daily settlement. A row also serves the places between the row before it and itself.
struct ArenaScoreDataTemplate : Table<ArenaScoreDataTemplate> {
    static constexpr int kUnplacedFrom = 10000;
    /// The key of the row for all those places.
    static constexpr int kUnplaced = 1000000;

    COLUMN(int, rank);
    COLUMN(int, score);
    COLUMN(int, match);
    COLUMN(int, honor);

    static const ArenaScoreDataTemplate& ofPlace(int place) {
        if (place < kUnplacedFrom) {
            for (const ArenaScoreDataTemplate& row : all()) {
                if (row.rank >= place) return row;
            }
        }
        return findOrBlank(kUnplaced);
    }
};

/// The price of the day's n-th search for mines.
struct OreRobCostTemplate : Table<OreRobCostTemplate> {
    COLUMN(int, id);
    COLUMN(int, costValue);  ///< of the level's base price, in 1/10000
};

}  // namespace zorvy
