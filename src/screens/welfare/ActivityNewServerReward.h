#pragma once

#include "screens/welfare/ActivityListItemTBView.h"

namespace zorvy {

/// The tab of the gifts for the first thirty login days.
class ActivityNewServerReward : public ActivityListItemTBView {
public:
    ActivityNewServerReward();

private:
    void initEventListener() override;
    void onOpen() override;
    void Update() override;
};

}  // namespace zorvy
