#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tables/Reward.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// Base of the popups that show what the player has received: a banner in a burst of light, which any tap closes.
class RewardBase_BaseViewLogic : public ViewBaseLogic {
public:
    RewardBase_BaseViewLogic();

protected:
    /// A derived class calls it first, and then `showRewardList`.
    void onOpen() override;
    /// Call it once. `stars` is a line beside a star. They stand in lines of five that scroll, or all in one line.
    void showRewardList(const std::vector<Reward>& rewards, const std::optional<std::string>& stars = {},
                        bool inOneLine = false);
};

}  // namespace zorvy
