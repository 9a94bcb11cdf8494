// The design tables of the oil-field guard, both by wave.
#pragma once

#include <vector>

#include "tables/Table.h"

namespace zorvy {

/// What a victory must also achieve to clear a wave.
enum class GuardCondition {
    None = -1,
    WithinRounds = 1,
    MostShipsLost = 2,
    LeastHpPercent = 3,
};

struct DefenceStageDataTemplate : Table<DefenceStageDataTemplate> {
    COLUMN(int, id);
    COLUMN(GuardCondition, conditionsType);
    COLUMN(int, coefficient);  ///< the condition's figure
    COLUMN_SERIES(int, pos, 8, refersTo("NpcDataTemplate"));
    COLUMN(int, model, refersTo("NpcDataTemplate"));  ///< the ship that the fleet is named after
    COLUMN(int, icon);                                ///< the enemy's head code
};

struct DefenceStageRewardDataTemplate : Table<DefenceStageRewardDataTemplate> {
    COLUMN(int, id);
    COLUMN(int, gold);
    COLUMN(int, drop, refersTo("DropDataTemplate", "id"));  ///< all of the group is given; -1 for none
};

}  // namespace zorvy
