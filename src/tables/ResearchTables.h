// The design tables of the tech centre: talents, sciences and the army-credit track.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "tables/AttributeIds.h"
#include "tables/Table.h"

namespace zorvy {

/// What must have reached a talent's `activateLevel`.
enum class TalentActivation { PlayerLevel = 1, PreTalentLevel = 2 };

/// What must have reached a talent's `getValue`.
enum class TalentUnlock { NormalStage = 1, GuardWave = 2, MilitaryRank = 3 };

struct TalentTemplate : Table<TalentTemplate> {
    COLUMN(int, id);
    COLUMN(std::string, name);
    COLUMN(int, rank);  ///< its place on the screen, from 1
    COLUMN(int, levelLimit);
    COLUMN(int, preTalent, refersTo("TalentTemplate"));
    COLUMN(TalentActivation, activateType);
    COLUMN(int, activateLevel);
    COLUMN(int, levelUpType);                   ///< above 0: `levelUpLimit` applies
    COLUMN(std::vector<int>, levelUpLimit);     ///< the prerequisite's level that leaving level 1, 2, ... needs
    COLUMN(std::vector<int>, needTalentPoint);  ///< for reaching level 1, 2, ...
    COLUMN(std::vector<int>, needgold);
    COLUMN(int, addBuff1);                 ///< an attribute id, or 0 for the income that the talent's id names
    COLUMN(std::vector<int>, addValues1);  ///< what each level adds
    COLUMN(int, addBuff2);
    COLUMN(std::vector<int>, addValues2);
    COLUMN(TalentUnlock, getType);
    COLUMN(int, getValue);
    COLUMN(std::string, remarks);
    COLUMN(std::string, icon, picture());

    /// The highest level that has a price.
    int topLevel() const {
        return std::min({levelLimit, static_cast<int>(needgold.size()), static_cast<int>(needTalentPoint.size())});
    }

    /// 0 where none is needed.
    int prerequisiteLevelToLeave(int level) const {
        return levelUpType > 0 && level >= 1 && level <= std::ssize(levelUpLimit) ? levelUpLimit[level - 1] : 0;
    }
};

/// The sciences, by their id in an upgrade request and their index in the list of levels.
enum class Science { Ammo = 0, Air = 1, Machine = 2, Elec = 3, Iron = 4 };
inline constexpr int kScienceCount = 5;

struct ScienceBonus {
    int attribute = 0;
    int value = 0;
};

/// What a science adds to every deployed ship.
constexpr ScienceBonus scienceBonus(Science science, int level) {
    constexpr ScienceBonus kPerLevel[kScienceCount] = {
        {BUFF_FIREATKADD, 4}, {BUFF_EXPLATKADD, 4}, {BUFF_FIREDEFADD, 2}, {BUFF_EXPLDEFADD, 2}, {BUFF_MAXHPADD, 20}};
    const ScienceBonus& step = kPerLevel[static_cast<int>(science)];
    return {step.attribute, step.value * level};
}

struct ScienceCost {
    int gold = 0;
    int item = 0;  ///< 0 for none
    int count = 0;
};

/// What reaching a level costs in each science.
struct ScienceDataTemplate : Table<ScienceDataTemplate> {
    COLUMN(int, level);
    COLUMN(int, ammoCostGold);
    COLUMN(int, ammoCostItem, refersTo("ItemTemplate"));
    COLUMN(int, ammoCostCount);
    COLUMN(int, airCostGold);
    COLUMN(int, airCostItem, refersTo("ItemTemplate"));
    COLUMN(int, airCostCount);
    COLUMN(int, machineCostGold);
    COLUMN(int, machineCostItem, refersTo("ItemTemplate"));
    COLUMN(int, machineCostCount);
    COLUMN(int, elecCostGold);
    COLUMN(int, elecCostItem, refersTo("ItemTemplate"));
    COLUMN(int, elecCostCount);
    COLUMN(int, ironCostGold);
    COLUMN(int, ironCostItem, refersTo("ItemTemplate"));
    COLUMN(int, ironCostCount);

    ScienceCost costOf(Science science) const {
        switch (science) {
            case Science::Ammo: return {ammoCostGold, ammoCostItem, ammoCostCount};
            case Science::Air: return {airCostGold, airCostItem, airCostCount};
            case Science::Machine: return {machineCostGold, machineCostItem, machineCostCount};
            case Science::Elec: return {elecCostGold, elecCostItem, elecCostCount};
            case Science::Iron: return {ironCostGold, ironCostItem, ironCostCount};
        }
        return {};
    }
};

enum class StarKind { Junior = 1, Senior = 2 };

/// The army-credit track: one decoration a step, in order.
struct ExploitsDataTemplate : Table<ExploitsDataTemplate> {
    COLUMN(int, id);
    COLUMN(std::string, name);
    COLUMN(int, decorationType);
    COLUMN(int, buff);  ///< an attribute id
    COLUMN(int, buffValue);
    COLUMN(StarKind, costType);
    COLUMN(int, costStars);
    COLUMN(int, costGold);
    COLUMN(std::string, icon, picture());
};

}  // namespace zorvy
