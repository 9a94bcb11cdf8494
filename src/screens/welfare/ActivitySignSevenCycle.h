#pragma once

#include "screens/welfare/ActivityListItemTBView.h"

namespace zorvy {

/// The tab of the seven sign-in gifts, which start over after the last.
class ActivitySignSevenCycle : public ActivityListItemTBView {
public:
    ActivitySignSevenCycle();

private:
    void initEventListener() override;
    void Update() override;
};

}  // namespace zorvy
