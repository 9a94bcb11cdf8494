#pragma once

#include "model/activity/ActivityData.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// An entry of the welfare centre's menu.
class ActivityMenuItem : public ViewBaseLogic {
public:
    ActivityMenuItem();
    void UpdateInfo(const ActivityData::Entry& entry, int index = 0);

private:
    void onOpen() override;
    void select() const;

    int id_ = 0;
};

/// The id of the current activity's entry. The three oil hand-outs share one.
int currentMenuId();

}  // namespace zorvy
