#pragma once

#include "screens/welfare/ActivityTab.h"

namespace zorvy {

/// The tab of the day's three free oil hand-outs.
class ActivityOilRecharge : public ActivityTab {
public:
    ActivityOilRecharge();

private:
    void initEventListener() override;
    void onOpen() override;
    void Update() override;
    void setGlowing(bool glowing);

    bool glowing_ = false;
};

}  // namespace zorvy
