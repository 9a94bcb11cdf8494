#pragma once

#include <vector>

#include "tables/GuardTables.h"
#include "ui/screen/ViewBaseLogic.h"

namespace pb {
class DseGuardStage;
}

namespace zorvy {

/// The oil-field guard: the coming wave with its condition and rewards, and the sweep and reset of the run.
class GuardOilfeildViewLogic : public ViewBaseLogic {
public:
    GuardOilfeildViewLogic();

private:
    void initNetListener() override;
    void onOpen() override;
    void onRefresh() override;
    void onClose() override;

    void showWave(int wave);
    void showSweep();
    void attack();
    void sweep();
    void finishSweep();
    void reset();
    void offerPurchase(GuardPurchase what);
    void onSwept(const pb::DseGuardStage& reply);

    /// What the running sweep pays. The state that says so is gone by the time its end is confirmed.
    std::vector<Reward> sweepRewards_;
};

}  // namespace zorvy
