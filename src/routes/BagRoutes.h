// The screens that show what using an item gave, and those that make room for more.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tables/Reward.h"

namespace zorvy::route {

struct Bag {};

/// The one reward of a box.
struct BagUseBoxOne {
    Reward reward{};
    int itemId = 0;  ///< the box
    /// With this, the reward was found by exploring, which the again button repeats.
    std::function<void()> cbAgain{};
};

/// The same dialog, to offer the small oil barrels in the bag to a player who is short of oil.
struct BagUseOilBarrel {
    int count = 0;
};

/// The same dialog, to explain something that is no reward.
struct BagItemInfo {
    std::string icon{};
    std::string iconSmall{};
    std::string name{};
    std::string desc{};
    int quality = 1;
};

/// The rewards of ten or fifty boxes.
struct BagUseBoxMore {
    std::vector<Reward> rewards{};
    int itemId = 0;
    int mode = 1;  ///< 1 ten, 2 fifty
    /// With this, the rewards were found by exploring ten times, which the again button repeats.
    std::function<void()> cbAgain{};
};

/// The contents of a gift.
struct BagUsePx {
    std::vector<Reward> rewards{};
};

/// The quick sale of parts, for a full part store.
struct PartsViewBreakEquipCommon {};

/// The quick sale of ships, for a full harbour.
struct TankOneKeySale {};

}  // namespace zorvy::route
