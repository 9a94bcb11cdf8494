#pragma once

#include "screens/welfare/ActivityMenuItem.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// The welfare centre: a menu of the standing activities, and the tab of the current one.
class ActivityMainViewLogic : public ViewBaseLogic {
public:
    ActivityMainViewLogic();

private:
    void initEventListener() override;
    void onOpen() override;
    void openActionListener() override;
    void onClose() override;
    void Update();
    void revealCurrentEntry();
    BaseLogic* openTab(int actID);

    Ref<TableViewLogic<ActivityData::Entry, ActivityMenuItem>> menu_;
    Weak<BaseLogic> tab_;
};

}  // namespace zorvy
