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
    /// The hand-out whose hours the tab was last drawn in, or 0.
    int shownWindow_ = 0;
};

}  // namespace zorvy
