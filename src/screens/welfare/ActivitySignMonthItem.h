#pragma once

#include "tables/WelfareTables.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// A day of the monthly sign-in.
class ActivitySignMonthItem : public ViewBaseLogic {
public:
    ActivitySignMonthItem();
    void UpdateInfo(const MonthSignInTemplate* day, int index = 0);

private:
    void onOpen() override;
    void onTapped() const;

    const MonthSignInTemplate* day_ = nullptr;
};

}  // namespace zorvy
