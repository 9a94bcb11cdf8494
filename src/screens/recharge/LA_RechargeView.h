#pragma once

#include <optional>

#include "core/Prompts.h"
#include "model/activity/RechargeActivities.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// The recharge crit: a paid donation whose outcome, one of seven, the server picks and a slowing highlight reveals;
/// a running total that opens four boxes; and a strip of other players' crits.
class LA_RechargeView : public ViewBaseLogic {
public:
    static constexpr int kSlots = 7;
    static constexpr int kBoxes = 4;

    LA_RechargeView();

private:
    void initEventListener() override;
    void onOpen() override;
    void Re_updateUi(const pb::DseHappyChargeData& state);
    void Re_getAwardCal(const pb::DseHappyCharge& reply) const;
    void Re_payCal(const pb::DseHappyChargeResData& result);
    void Re_broadListCal(const pb::DseHappyChargeBroadData* line);
    void onEventSure(int box) const;
    void onEventPay() const;
    void tick();
    void flashSelect(int slot, const HappychargeTemplate& outcome);
    void flashStep();
    void showSlot(int slot);
    void endRun(const HappychargeTemplate& outcome);
    void endDeferral();
    void reloadStrip();
    void glowBox(int box);

    int curType = 0;
    std::optional<pb::DseHappyChargeData> parm;
    bool updateLoad = false;
    TimerId countdown_{};
    TimerId step_{};
    DialogId resultDialog_ = 0;
    // The run of the highlight.
    int target_ = 0;
    int position_ = 0;
    int passes_ = 0;
    double delay_ = 0;
    const HappychargeTemplate* outcome_ = nullptr;
    /// While the highlight runs: how many lines the strip had when it started. The player's own lines that come after
    /// stay out of the strip until the run has revealed the outcome.
    std::optional<std::size_t> heldFrom_;
    std::vector<bool> glowing_ = std::vector<bool>(kBoxes + 1, false);
    Ref<TableViewLogic<RechargeActivities::CritLine>> strip_;
};

}  // namespace zorvy
