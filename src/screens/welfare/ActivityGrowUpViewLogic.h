#pragma once

#include "screens/welfare/ActivityTab.h"
#include "tables/WelfareTables.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// The tab of the growth plan: its purchase, and the payouts that are still to come.
class ActivityGrowUpViewLogic : public ActivityTab {
public:
    ActivityGrowUpViewLogic();

private:
    void initEventListener() override;
    void onOpen() override;
    void Update() override;

    Ref<TableViewLogic<GrowUpPlanTemplate>> payouts_;
};

}  // namespace zorvy
