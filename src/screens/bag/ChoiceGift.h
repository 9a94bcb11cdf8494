// The gifts of which the player chooses one reward.
#pragma once

#include <vector>

#include "model/player/Rewards.h"

namespace zorvy {

struct ChoiceGift {
    enum class Kind { Ships, Captains, Medals, Growth, Cards };

    int itemId = 0;
    Kind kind = Kind::Ships;
    int slots = 0;

    /// What it offers, in display order; never more than `slots`.
    std::vector<DropInfo> candidates() const;
};

/// Null for any other item.
const ChoiceGift* findChoiceGift(int itemId);

}  // namespace zorvy
