#pragma once

#include "tables/SpendingActivityTables.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// The spending rebate: a ladder of diamond totals spent during the activity, each with a gift claimed once.
class LA_ExpenseReturnViewLogic : public ViewBaseLogic {
public:
    LA_ExpenseReturnViewLogic();

private:
    void initEventListener() override;
    void onOpen() override;
    void tick();
    void refresh();
    static void fillRow(ViewBaseLogic& row, const CostRewardTemplate& tier, int index);

    std::string countdownFormat_;
    std::string periodFormat_;
    std::vector<CostRewardTemplate> tiers_;
    Ref<TableViewLogic<CostRewardTemplate>> list_;
    TimerId countdown_{};
};

}  // namespace zorvy
