#pragma once

#include "model/activity/ActivityManager.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// Describes a day of the monthly sign-in, and claims it when it is due.
class ActivitySignMonthInfoPanel : public ViewBaseLogic {
public:
    explicit ActivitySignMonthInfoPanel(const MonthSignInTemplate& day);

private:
    void onOpen() override;
    void showReward();
    void showStatus();
    void claim();

    const MonthSignInTemplate& day_;
    ActivityManager::MonthClaim state_;
};

}  // namespace zorvy
