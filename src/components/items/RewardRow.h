// Rewards side by side.
#pragma once

#include <vector>

#include "components/items/Comp_ItemIconNode.h"

namespace zorvy {

struct RewardRowOptions {
    enum class Align { Left, Center };

    Align align = Align::Center;
    /// Without names the icons are squares.
    bool names = true;
    bool allowClick = true;
    CountWording wording = CountWording::Standard;
    /// They drop in one after the other.
    bool dropIn = false;
    /// The most that there is between two icons.
    float gap = 12;
    /// When given, the middles of the icons stand this far apart, in the place of the gap.
    float pitch = 0;
    /// Room is made for at least this many, so that the icons keep one size for any number up to it.
    int slots = 0;
};

/// Fills a `<rewardrow>` with one icon for each reward, as high as the row, and smaller when they would not fit.
/// It may be called again and again. It returns the icons, for further changes.
std::vector<Ref<Comp_ItemIconNode>> showRewards(Node& row, const std::vector<Reward>& rewards,
                                                const RewardRowOptions& options = {});

/// The last row holds the rest.
std::vector<std::vector<Reward>> inRowsOf(int length, const std::vector<Reward>& rewards);

}  // namespace zorvy
