// The design tables of parts: the catalogue, level costs, the advance into red, pieces and set bonuses.
#pragma once

#include <string>
#include <vector>

#include "tables/Table.h"

namespace zorvy {

/// A ship has one part slot of each kind, in this order.
enum class PartType { None = 0, Weapon = 1, Radar = 2, Armour = 3, Engine = 4 };

/// A part can be upgraded to this many times the player's level.
inline constexpr int kPartLevelsPerPlayerLevel = 3;

struct PartsTemplate : Table<PartsTemplate> {
    COLUMN(int, id);
    COLUMN(std::string, name);
    COLUMN(PartType, type);
    COLUMN(int, quality);
    COLUMN(int, upgradeType);  ///< the attribute that the part raises
    COLUMN(double, basicValue);
    COLUMN(double, upgradeValue);
    COLUMN(int, remouldType);
    COLUMN(std::vector<int>, remouldValue);      ///< at remould levels 1 to 10, in 1/100 of a percent
    COLUMN(std::vector<int>, remouldCostPoint);  ///< technology points for reaching those levels
    COLUMN(int, decomposepoints);                ///< technology points for breaking it down
    COLUMN(std::string, icon, picture());
    COLUMN(std::string, desc);
    COLUMN(int, recyclePoints);
};

/// The gold for leaving a level. The row count is the highest level.
struct PartsUpgradeDataTemplate : Table<PartsUpgradeDataTemplate> {
    COLUMN(int, level);
    COLUMN_SERIES(std::vector<int>, upCost, 6);  ///< by quality, then by part type
};

/// The advance of an orange part into a red one.
struct PartAugmentTemplate : Table<PartAugmentTemplate> {
    COLUMN(int, id, refersTo("PartsTemplate"));
    COLUMN(int, augmentedID, refersTo("PartsTemplate"));
    COLUMN(std::vector<int>, ItemList, refersTo("ItemTemplate"));
    COLUMN(std::vector<int>, NumList);
};

/// A part of quality q is composed from one of each of its q + 1 pieces. The rates are the server's odds of a robbery.
struct PartspiecesTemplate : Table<PartspiecesTemplate> {
    COLUMN(int, id);  ///< the part's id times 100, plus the piece's number
    COLUMN(int, part_id, refersTo("PartsTemplate"));
    COLUMN(std::string, name);
    COLUMN(std::string, icon, picture());
    COLUMN(int, npc_rate);
    COLUMN(int, user_rate);
    COLUMN(int, user_pos1_rate);
    COLUMN(int, user_pos2_rate);
    COLUMN(std::string, desc);  ///< on the first piece only
};

/// How many levels one upgrade can give, and the odds of each.
struct PartsUpgradeCriDataTemplate : Table<PartsUpgradeCriDataTemplate> {
    COLUMN(int, vipLevel);
    COLUMN(std::vector<int>, upgradeRange);
    COLUMN(std::vector<int>, upgradeRnd);
};

struct PartsSetTemplate : Table<PartsSetTemplate> {
    COLUMN(int, id);
    COLUMN(int, setNum);  ///< the parts of one set that are needed
    COLUMN(int, attrID);
    COLUMN(int, attrNum);
};

}  // namespace zorvy
