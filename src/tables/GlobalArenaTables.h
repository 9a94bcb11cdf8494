// The design tables of the cross-server arena. A column that is a list of numbers has one element for each level band.
#pragma once

#include <string>
#include <vector>

#include "tables/Table.h"

namespace zorvy {

/// The calendar of seasons, in the server's zone.
struct GlobalArenaDataTemplate : Table<GlobalArenaDataTemplate> {
    COLUMN(int, id);
    COLUMN(std::string, starttime);
    COLUMN(std::string, endtime);  ///< also when the worship begins
    COLUMN(std::string, npctime);
    COLUMN(std::string, worshiptimestart);
    COLUMN(std::string, worshiptimeend);
};

/// The level bands in which players compete.
struct GlobalArenaLevelDataTemplate : Table<GlobalArenaLevelDataTemplate> {
    static constexpr int kDefaultBand = 101;
    /// An `endLevel` from here on is no limit.
    static constexpr int kOpenEnd = 200;

    COLUMN(int, id);
    COLUMN(int, serverid);
    COLUMN(int, startLevel);
    COLUMN(int, endLevel);
    COLUMN(int, battlefield);  ///< the band's element, from 1, in the lists of the other tables
    COLUMN(int, delay);
};

/// The divisions, from 1, the lowest.
struct GlobalArenaGradeTemplate : Table<GlobalArenaGradeTemplate> {
    COLUMN(int, id);
    COLUMN(std::string, name);
    COLUMN(int, nextid, refersTo("GlobalArenaGradeTemplate"));
    COLUMN(std::vector<int>, giftid, refersTo("GiftDataTemplate", "id"));
    COLUMN(std::vector<int>, topnum);    ///< the last place that may challenge for promotion
    COLUMN(std::vector<int>, limitnum);  ///< the number of places
    COLUMN(std::vector<int>, npcid, refersTo("GlobalArenaNpcTeamTemplate"));
    COLUMN(std::string, icon, picture());
    COLUMN(std::vector<int>, globalid);
    COLUMN(int, effectid);
};

/// Rows run from the highest grade down. Each covers the places after the row before it, up to its `rank`.
template <class Row>
struct GlobalArenaPlaceTable : Table<Row> {
    COLUMN(int, ID);
    COLUMN(int, Grade, refersTo("GlobalArenaGradeTemplate"));
    COLUMN(int, rank);
};

/// The rewards at a season's end.
struct GlobalArenaRankTemplate : GlobalArenaPlaceTable<GlobalArenaRankTemplate> {
    COLUMN(std::string, rankLayout);
    COLUMN(std::vector<int>, rankAward, refersTo("GiftDataTemplate", "id"));
};

/// The mining of fuel.
struct GlobalArenaRatioTemplate : GlobalArenaPlaceTable<GlobalArenaRatioTemplate> {
    COLUMN(std::vector<int>, gatherSpeed);  ///< in each cycle
    COLUMN(std::vector<int>, gatherLimit);
    COLUMN(std::vector<int>, robLimit);  ///< the most that one lost fight costs
};

/// The guards who hold the places that no player does.
struct GlobalArenaNpcTeamTemplate : Table<GlobalArenaNpcTeamTemplate> {
    static constexpr int kDefaultTeam = 101;

    COLUMN(int, id);
    COLUMN_SERIES(int, pos, 8, refersTo("NpcDataTemplate"));
    COLUMN(int, power);
    COLUMN(int, head);
    COLUMN(std::string, name);
    COLUMN(int, camp);
};

/// The diamonds for clearing a cool-down of so many minutes.
struct GlobalArenaBattlecdCostTemplate : Table<GlobalArenaBattlecdCostTemplate> {
    COLUMN(int, time);
    COLUMN(int, cost);
};

struct GlobalArenaWorshipTemplate : Table<GlobalArenaWorshipTemplate> {
    COLUMN(int, id);
    COLUMN(int, cost);                                      ///< diamonds
    COLUMN(int, gift, refersTo("GiftDataTemplate", "id"));  ///< fuel, then oil
};

}  // namespace zorvy
