#pragma once

#include <vector>

#include "tables/Reward.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// What one run of a sweep gave.
struct SweepRun {
    int exp = 0;
    int gold = 0;
    std::vector<Reward> rewards{};
};

/// A row of the sweep result. It is unseen until it is revealed.
class Campaign_Sweet_Node_ViewLogic : public ViewBaseLogic {
public:
    /// Runs count from 1.
    Campaign_Sweet_Node_ViewLogic(SweepRun run, int number);

    bool hasRewards() const { return !run_.rewards.empty(); }
    float getHeight() const;
    void PlayItemAction();
    /// As at the end of the reveal.
    void PlayItemStopAction();

private:
    void onOpen() override;
    void showRewards();

    SweepRun run_;
    int number_;
};

}  // namespace zorvy
