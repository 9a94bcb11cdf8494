#pragma once

#include "components/rewards/DrawResultViewLogic.h"

namespace zorvy {

/// Shows the one reward of a draw, and offers another.
class LA_WolfCaveRewardOneLogic : public DrawResultViewLogic {
public:
    explicit LA_WolfCaveRewardOneLogic(const route::RewardOne& result);

    void UpdateInfo(const Reward& reward);
    void onESCClicked() override { closeView(again_.cbR); }

private:
    void onOpen() override;

    Reward first_;
};

}  // namespace zorvy
