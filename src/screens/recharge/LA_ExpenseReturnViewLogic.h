#pragma once

#include "tables/SpendingActivityTables.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// A tier of the spending rebate, numbered from 1 within the running version.
class LA_ExpenseReturnNodeViewLogic : public ViewBaseLogic {
public:
    LA_ExpenseReturnNodeViewLogic();
    void UpdateInfo(const CostRewardTemplate& tier, int index);
};

/// The spending rebate: a ladder of diamond totals spent during the activity, each with a gift claimed once.
class LA_ExpenseReturnViewLogic : public ViewBaseLogic {
public:
    LA_ExpenseReturnViewLogic();

private:
    void initEventListener() override;
    void onOpen() override;
    void tick();
    void refresh();

    std::string countdownFormat_;
    std::string periodFormat_;
    std::vector<CostRewardTemplate> tiers_;
    Ref<TableViewLogic<CostRewardTemplate, LA_ExpenseReturnNodeViewLogic>> list_;
    TimerId countdown_{};
};

}  // namespace zorvy
