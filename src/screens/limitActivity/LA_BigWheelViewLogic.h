#pragma once

#include <array>
#include <optional>
#include <vector>

#include "components/effects/EffectLuckyWheelViewLogic.h"
#include "tables/Reward.h"
#include "ui/screen/ViewBaseLogic.h"

namespace pb {
class DseLuckyWheel;
}

namespace zorvy {

class Comp_ItemIconNode;

/// The lucky wheel: three tiers that open with the amount recharged, each drawn once a day for free. The server picks
/// the prize; the arrow turns round the ten prizes of the tier and stops on it.
class LA_BigWheelViewLogic : public ViewBaseLogic {
public:
    static constexpr int kTiers = 3;
    static constexpr int kCells = 10;
    static constexpr float kSegment = 36;

    LA_BigWheelViewLogic();

    /// The cell, from 1, whose prize the drop is; 0 for none.
    static int prizeCell(const std::vector<Reward>& prizes, const Reward& prize);

private:
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;

    bool drawable(int tier) const;
    bool tierOpen(int tier) const;
    void selectTier(int tier);
    void refreshPanel();
    void refreshDots();
    void start();
    void spin(const pb::DseLuckyWheel& reply);
    void stopped(int cell, const Reward& prize);
    void refused();
    void showTimeLeft();

    std::string descriptionFormat_;
    int tier_ = 1;
    bool mayStart_ = true;
    bool spinning_ = false;
    bool stateArrived_ = false;
    std::array<std::vector<Reward>, kTiers> prizes_;
    std::vector<Comp_ItemIconNode*> cells_;
    Ref<EffectLuckyWheelViewLogic> lamps_;
    TimerId segmentFlash_{};
    TimerId tick_{};
};

}  // namespace zorvy
