#pragma once

#include "screens/welfare/ActivityListItemTBView.h"

namespace zorvy {

/// The tab of the gifts for reaching player levels, which are claimed in order.
class ActivityLevelReward : public ActivityListItemTBView {
public:
    ActivityLevelReward();

private:
    void initEventListener() override;
    void beTop() override;
    void Update() override;
};

}  // namespace zorvy
