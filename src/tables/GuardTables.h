// The design tables of the oil-field guard, both by wave.
#pragma once

#include <cstdint>
#include <vector>

#include "tables/Reward.h"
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

/// The `sweep` of DceGuardStage. `Finish` collects the rewards, and pays for the time that is left.
enum class GuardSweep { Start = 1, Finish = 2 };

/// The `type` of DceBuyGuard.
enum class GuardPurchase { Attempt = 1, Reset = 2 };

/// What a sweep takes for each wave.
inline constexpr int kGuardSweepSeconds = 30;

/// The gold and the drops of those waves, with equal things joined.
std::vector<Reward> guardRewards(int firstWave, int lastWave);

// In diamonds.
std::int64_t guardSweepPrice(std::int64_t secondsLeft);
std::int64_t guardResetPrice(int boughtToday);

}  // namespace zorvy
