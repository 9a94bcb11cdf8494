// The design tables of crews: the catalogue, pieces, specialities, styles, ranks and level costs.
#pragma once

#include <string>
#include <vector>

#include "tables/Table.h"

namespace zorvy {

/// A ship has one crew slot of each kind, in this order.
enum class CrewType { None = 0, Gunner = 1, Communicator = 2, Loader = 3, Driver = 4 };

/// The id's digits are quality, style within the quality, 0 and member.
struct CrewDataTemplate : Table<CrewDataTemplate> {
    COLUMN(int, id);
    COLUMN(std::string, name);
    COLUMN(CrewType, type);
    COLUMN(int, quality);
    COLUMN(int, style, refersTo("CrewStyleTemplate"));
    COLUMN(int, upgradeType);  ///< the attribute that levels raise; it also names the member's title
    COLUMN(double, basicValue);
    COLUMN(double, upgradeValue);
    COLUMN(int, remouldType);                    ///< the attribute that ranks raise
    COLUMN(std::vector<int>, remouldValue);      ///< at ranks 1 to 10, in 1/100 of a percent
    COLUMN(std::vector<int>, remouldCostPoint);  ///< veteran badges for reaching ranks 1 to 10
    COLUMN(int, decomposePoints);                ///< veteran badges for a dismissal
    COLUMN(std::string, icon, picture());
    COLUMN(std::string, desc);
    // For each of the three speciality slots: the rank that opens it, its first draw, and the draw of a rebuild.
    COLUMN_SERIES(int, SpecialityRank, 3, refersTo("CrewTitleDataTemplate"));
    COLUMN_SERIES(std::vector<int>, SpecialityRnd, 3, refersTo("CrewSpecialityRndDataTemplate"));
    COLUMN_SERIES(std::vector<int>, SpecialityWeight, 3);
    COLUMN_SERIES(std::vector<int>, SpecialityRndF, 3, refersTo("CrewSpecialityRndDataTemplate"));
    COLUMN_SERIES(std::vector<int>, SpecialityWeightF, 3);
};

struct CrewPiecesDataTemplate : Table<CrewPiecesDataTemplate> {
    COLUMN(int, id);  ///< the crew's id times 100, plus 1
    COLUMN(int, CrewId, refersTo("CrewDataTemplate"));
    COLUMN(int, quality);
    COLUMN(int, NeedNum);
    COLUMN(std::string, name);
};

/// The kinds of speciality and of set bonus.
struct CrewSpecialityDataTemplate : Table<CrewSpecialityDataTemplate> {
    COLUMN(int, id);
    COLUMN(int, type);  ///< the attribute
    COLUMN(std::string, name);
    COLUMN(bool, Percent);  ///< values are in 1/100 of a percent, and not plain amounts
};

/// What a speciality slot can draw: a value from Min to Max, times Multiple.
struct CrewSpecialityRndDataTemplate : Table<CrewSpecialityRndDataTemplate> {
    COLUMN(int, id);
    COLUMN(int, AttrID, refersTo("CrewSpecialityDataTemplate", "type"));
    COLUMN(int, Max);
    COLUMN(int, Min);
    COLUMN(int, Multiple);
};

/// The weights of a rebuild's values, by the way of paying.
struct CrewSpecialityValueRndDataTemplate : Table<CrewSpecialityValueRndDataTemplate> {
    COLUMN(int, id);
    COLUMN(int, GoldWeight);
    COLUMN(int, DiamondWeight);
};

/// A set of five members, and the bonus when two, three or four of them serve on one ship; attribute 0 is none.
struct CrewStyleTemplate : Table<CrewStyleTemplate> {
    COLUMN(int, id);
    COLUMN(std::string, name);
    COLUMN(std::vector<int>, type, refersTo("CrewDataTemplate"));  ///< the members
    COLUMN(int, attrID2, refersTo("CrewSpecialityDataTemplate", "type"));
    COLUMN(int, attrNum2);
    COLUMN(int, attrID3, refersTo("CrewSpecialityDataTemplate", "type"));
    COLUMN(int, attrNum3);
    COLUMN(int, attrID4, refersTo("CrewSpecialityDataTemplate", "type"));
    COLUMN(int, attrNum4);
    COLUMN(std::string, Icon, picture("{}.png"));
};

struct CrewTitleDataTemplate : Table<CrewTitleDataTemplate> {
    COLUMN(int, level);    ///< the rank, from 0
    COLUMN(int, Quality);  ///< the colour of its name
    COLUMN(std::string, Name);
    COLUMN(int, MaxLv);  ///< the crew level needed for the next rank; 0 at the top
};

/// The cost of leaving a level, by quality. The row count is the highest level.
struct CrewUpgradeDataTemplate : Table<CrewUpgradeDataTemplate> {
    COLUMN(int, level);
    COLUMN_SERIES(int, UpCostGold, 5);
    COLUMN_SERIES(int, UpCostPoint, 5);  ///< sergeant points
};

/// The price of a crew's next speciality rebuild, by the rebuilds it has had; the last row prices all later ones.
/// Each way of paying also takes re-roll certificates.
struct CrewRefreshCostTemplate : Table<CrewRefreshCostTemplate> {
    COLUMN(int, RefreshTimes);
    COLUMN_SERIES(int, Gold, 3);  ///< by slot
    COLUMN_SERIES(int, GoldRePaper, 3);
    COLUMN_SERIES(int, Diamond, 3);
    COLUMN_SERIES(int, DiamondRePaper, 3);
};

}  // namespace zorvy
