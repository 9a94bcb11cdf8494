// What the chests of a day's activeness hold.
#pragma once

#include <vector>

#include "tables/PlayerTables.h"
#include "tables/RewardTables.h"
#include "tables/TaskTables.h"

namespace zorvy {

/// A chest without a gift holds gold by the player's level: the first chest one amount, a later one the other.
inline std::vector<Reward> activenessRewards(const ActivenessRewardTemplate& chest, const LevelDataTemplate& level) {
    if (chest.reward != 0) return giftRewards(chest.reward);
    return {{RewardKind::Gold, 0, chest.id == 1 ? level.ActivenessGold_1 : level.ActivenessGold_2}};
}

}  // namespace zorvy
