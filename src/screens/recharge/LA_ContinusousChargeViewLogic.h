#pragma once

#include "tables/RechargeActivityTables.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// A day of the streak: its reward, and a claim or recharge button as its state asks.
class LA_ContinusousChargeNode : public ViewBaseLogic {
public:
    LA_ContinusousChargeNode();
    void UpdateInfo(const RechargeEverydayTemplate& row, int index);
};

/// The recharge streak of the first ten days: a reward for each of seven days recharged, and a ship for all seven.
class LA_ContinusousChargeViewLogic : public ViewBaseLogic {
public:
    LA_ContinusousChargeViewLogic();

private:
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;
    void tick();
    void updateList();
    void updateCanGet();

    std::string timeFormat_;
    /// The day of the month that the days were last drawn on.
    int shownOn_ = 0;
    Ref<TableViewLogic<RechargeEverydayTemplate, LA_ContinusousChargeNode>> list_;
};

}  // namespace zorvy
