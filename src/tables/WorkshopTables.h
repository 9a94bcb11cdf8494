// The design tables of the workshops. -1 in a cost or requirement marks the top level.
#pragma once

#include <string>
#include <vector>

#include "tables/Reward.h"
#include "tables/Table.h"

namespace zorvy {

inline constexpr int kSubWorkshopSlots = 10;

/// The id under which client and server know a sub-workshop. Slots count from 1.
constexpr int subWorkshopIdOf(int workshopId, int slot) {
    return workshopId * 100 + slot;
}

constexpr int slotOfSubWorkshop(int subWorkshopId) {
    return subWorkshopId % 100;
}

struct WorkshopTemplate : Table<WorkshopTemplate> {
    COLUMN(int, id);
    COLUMN(std::string, name);
    COLUMN(std::vector<int>, content,
           refersTo("WorkshopupgradeTemplate", "id"));  ///< the type of each of its ten slots
    COLUMN(int, open_cost1);                            ///< gold
    COLUMN(RewardKind, open_costtype);
    COLUMN(int, open_costid, rewardIdOf("open_costtype"));
    COLUMN(int, open_costnum);
    COLUMN(int, reset_cost);  ///< diamonds
    COLUMN(std::string, icon, picture());
    COLUMN(std::string, center_name);

    Reward openCost() const { return {open_costtype, open_costid, open_costnum}; }
};

/// One level of one sub-workshop type, with the cost of leaving it.
struct WorkshopupgradeTemplate : Table<WorkshopupgradeTemplate> {
    COLUMN(int, index);
    COLUMN(int, id);  ///< the type
    COLUMN(int, level);
    COLUMN(std::string, name);
    COLUMN(int, upgradeType);   ///< the attribute
    COLUMN(int, upgradeValue);  ///< the whole bonus at this level
    COLUMN(RewardKind, remouldCosttype);
    COLUMN(int, remouldCostid, rewardIdOf("remouldCosttype"));
    COLUMN(int, remouldCostnum);
    COLUMN(int, remouldCost2);    ///< gold
    COLUMN(int, upgraderepuire);  ///< the headquarters level that the next level needs

    Reward upgradeCost() const { return {remouldCosttype, remouldCostid, remouldCostnum}; }
};

/// One level of a headquarters, with the cost of leaving it.
struct WorkshopcenterTemplate : Table<WorkshopcenterTemplate> {
    COLUMN(int, level);
    COLUMN(std::string, name);
    COLUMN(int, upgradeType);   ///< the attribute; -1 for none
    COLUMN(int, upgradeValue);  ///< what this level adds to those below
    COLUMN(RewardKind, remouldCosttype);
    COLUMN(int, remouldCostid, rewardIdOf("remouldCosttype"));
    COLUMN(int, remouldCostnum);
    COLUMN(int, remouldCost2);    ///< gold
    COLUMN(int, upgraderepuire);  ///< the sub-workshop level that the next level needs

    Reward upgradeCost() const { return {remouldCosttype, remouldCostid, remouldCostnum}; }
};

/// A bonus for having `workshopmount` workshops at `requirelevel`.
struct WorkshopAchievementTemplate : Table<WorkshopAchievementTemplate> {
    COLUMN(int, id);
    COLUMN(std::string, name);
    COLUMN(std::string, icon, picture());
    COLUMN(int, quality);
    COLUMN(int, attributeType);
    COLUMN(int, attributeValue);
    COLUMN(int, workshopmount);
    COLUMN(int, requirelevel);
    COLUMN(int, sortid);
};

}  // namespace zorvy
