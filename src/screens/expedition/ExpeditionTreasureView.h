#pragma once

#include "screens/expedition/ExpeditionStep.h"
#include "screens/expedition/ExpeditionTreasureRewardAim.h"

namespace zorvy {

/// The chest after an odd stage, which opens a few times for free and then for diamonds. Leaving gives it up.
class ExpeditionTreasureView : public ExpeditionStep {
public:
    ExpeditionTreasureView();

    void onESCClicked() override;

private:
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;

    /// The chest is shut, or else springs open on the reward that has just come.
    void refreshInfo(bool shut);
    void refreshCash();
    void flySparks();
    void showReward();

    bool checkCanOpen() const;
    void openOnce();
    void openSeveral();

    Ref<ExpeditionTreasureRewardAim> reveal_;
};

}  // namespace zorvy
