// What an improvement costs, beside what the player has.
#pragma once

#include <cstdint>
#include <vector>

#include "tables/Reward.h"

namespace zorvy {

class Node;

struct Cost {
    Reward price{};
    std::int64_t held = 0;

    bool isCovered() const { return held >= price.count; }
};

/// For a currency or an item of the bag.
Cost costOf(const Reward& price);
/// Fills the `<costs>` of "fleet/kit", which has three places. Without any cost it shows its note.
void showCosts(Node& row, const std::vector<Cost>& costs);

}  // namespace zorvy
