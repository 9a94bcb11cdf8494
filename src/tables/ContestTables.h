// The design tables of the daily knockout, the peak tournament's prizes and the arena's computer opponents.
#pragma once

#include <string>
#include <vector>

#include "tables/Table.h"

namespace zorvy {

/// When each step of the daily knockout starts, in the server's zone.
struct ContestTimeTemplate : Table<ContestTimeTemplate> {
    COLUMN(int, id);
    COLUMN(std::string, name);
    COLUMN(int, hour);
    COLUMN(int, minute);
};

/// The rewards and the costs of the daily knockout.
struct ContestRewardTemplate : Table<ContestRewardTemplate> {
    static constexpr int kRightGuess = 17;
    static constexpr int kWrongGuess = 18;
    static constexpr int kSupportCost = 20;
    static constexpr int kChallengeCost = 21;

    COLUMN(int, id);
    COLUMN(std::string, name);
    COLUMN(int, percent);  ///< of the prize pool, in 1/10000
    COLUMN(int, gold);     ///< before the factor of the player's level
    COLUMN(int, courage);
    COLUMN(int, dmgrate);
};

struct PeakArenaRankRewardTemplate : Table<PeakArenaRankRewardTemplate> {
    COLUMN(int, id);
    COLUMN(int, type);  ///< 1 within a group of servers, 2 among all
    COLUMN(int, rank);  ///< the size of the round that was lost; 0 for the champion, 9999999 for the pick-up
    COLUMN(int, giftid, refersTo("GiftDataTemplate", "id"));
};

/// The computer opponents that fill the arena's ladder. The key is their uid and their first place.
struct ArenaNPCDataTemplate : Table<ArenaNPCDataTemplate> {
    COLUMN(int, index);
    COLUMN(int, level);
    COLUMN(std::string, name);
    COLUMN_SERIES(int, pos, 8, refersTo("NpcDataTemplate"));  ///< 0 is an empty place
    COLUMN(int, power);
    COLUMN(std::string, head, picture());
    COLUMN(int, camp);
};

}  // namespace zorvy
