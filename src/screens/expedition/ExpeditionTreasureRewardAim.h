#pragma once

#include "tables/Reward.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// What one opening of a chest gave, in a burst of light of the chest's colour.
class ExpeditionTreasureRewardAim : public ViewBaseLogic {
public:
    explicit ExpeditionTreasureRewardAim(Color light);

    void playAim(const Reward& reward);

private:
    void onOpen() override;

    Color light_;
};

}  // namespace zorvy
