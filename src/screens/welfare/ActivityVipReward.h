#pragma once

#include "screens/welfare/ActivityTab.h"

namespace zorvy {

/// The tab of the daily gift of the player's VIP level, beside that of the next.
class ActivityVipReward : public ActivityTab {
public:
    ActivityVipReward();

private:
    void initEventListener() override;
    void onOpen() override;
    void Update() override;
};

}  // namespace zorvy
