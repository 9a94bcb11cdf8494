// The two look-ups that reward lists make.
#pragma once

#include <vector>

#include "model/player/BagData.h"
#include "tables/RewardTables.h"

namespace zorvy::DropManager {

/// The rewards of a gift in display order; none for an unknown gift.
inline std::vector<Reward> GetGiftDataByID(int giftId) {
    return giftRewards(giftId);
}

/// The name, description and quality of a plain amount, or of one thing of its kind.
inline DropInfo GetDataByType(RewardKind kind, int id = 0) {
    return BagData::getDropInfo({kind, id, 1});
}

}  // namespace zorvy::DropManager
