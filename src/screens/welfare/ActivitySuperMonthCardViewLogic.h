#pragma once

#include "screens/welfare/ActivityTab.h"

namespace zorvy {

/// The tab that shows and sells the two month cards.
class ActivitySuperMonthCardViewLogic : public ActivityTab {
public:
    ActivitySuperMonthCardViewLogic();

private:
    void initEventListener() override;
    void onOpen() override;
    void Update() override;
};

}  // namespace zorvy
