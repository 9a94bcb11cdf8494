// The design tables of the guild war.
#pragma once

#include <string>
#include <vector>

#include "tables/Table.h"

namespace zorvy {

/// One row.
struct GlobalGuildBattleBaseDataTemplate : Table<GlobalGuildBattleBaseDataTemplate> {
    COLUMN(int, id);
    // What a guild needs in order to register.
    COLUMN(int, startDays);  ///< the server's age
    COLUMN(int, guildLevel);
    COLUMN(int, memberNumLimit);    ///< the fewest participants
    COLUMN(int, memberLevelLimit);  ///< their lowest level
    COLUMN(int, memberApplyCount);  ///< the most participants
    COLUMN(int, guildApplyCount);
    COLUMN(int, power);
    COLUMN(int, attackCash);  ///< diamonds for a further attack
    COLUMN(int, Ra);
    COLUMN(int, K1);
    COLUMN(int, K2);
    COLUMN(int, supportCash);  ///< gold, for backing a guild of the bracket
    COLUMN(int, supportAwardCash, refersTo("GiftDataTemplate", "id"));
    COLUMN(int, attackgold);  ///< for each point of merit
    COLUMN(int, matchnum);
    COLUMN(int, worshipPercent);
};

/// The calendar of seasons, in the server's zone. The key is the season's number.
struct GlobalGuildBattleDataTemplate : Table<GlobalGuildBattleDataTemplate> {
    COLUMN(int, id);
    COLUMN(std::string, applyStartDate);
    COLUMN(std::string, applyEndDate);
    COLUMN(std::string, regularStartDate);  ///< the qualifier
    COLUMN(std::string, regularEndDate);
    COLUMN(std::string, playoffStartDate);  ///< the bracket
    COLUMN(int, playoffnum);                ///< its guilds: 16 or 32
    // The steps of each day, as "hour:minute".
    COLUMN(std::string, startTime);
    COLUMN(std::string, awardTime);
    COLUMN(std::string, rematchTime);
};

/// The servers of each half. An odd id is an upper half.
struct GlobalGuildBattleRegionDataTemplate : Table<GlobalGuildBattleRegionDataTemplate> {
    COLUMN(int, id);
    COLUMN(int, startRegion);
    COLUMN(int, endRegion);
    COLUMN(int, globalid);
};

/// The guards who fill a guild's line-up.
struct GlobalGuildBattleNPCDataTemplate : Table<GlobalGuildBattleNPCDataTemplate> {
    COLUMN(int, id);
    COLUMN(int, level);  ///< the tier
    COLUMN_SERIES(int, pos, 8, refersTo("NpcDataTemplate"));
    COLUMN(int, power);
    COLUMN(int, head);
    COLUMN(int, NPClevel);
};

template <class Row>
struct GuildWarRangeTable : Table<Row> {
    COLUMN(int, id);
    COLUMN(int, lowerLimit);  ///< both ends included
    COLUMN(int, upperLimit);
};

struct GlobalGuildBattleMoraleDataTemplate : GuildWarRangeTable<GlobalGuildBattleMoraleDataTemplate> {
    COLUMN(int, winnerCost);
    COLUMN(int, loserCost);
};

struct GlobalGuildBattleStarDataTemplate : GuildWarRangeTable<GlobalGuildBattleStarDataTemplate> {
    COLUMN(int, winnerStar);
    COLUMN(int, loserStar);
};

struct GlobalGuildBattleWorshipTemplate : Table<GlobalGuildBattleWorshipTemplate> {
    COLUMN(int, id);
    COLUMN(int, cost);  ///< diamonds
    COLUMN(int, gift, refersTo("GiftDataTemplate", "id"));
};

}  // namespace zorvy
