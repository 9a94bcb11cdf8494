/*
 * Keeps the list of days together with the month it was filled for, so that Update can tell a new
 * month from a plain refresh.
 */
#pragma once

#include "screens/welfare/ActivitySignMonthItem.h"
#include "screens/welfare/ActivityTab.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// The tab of the month's sign-in calendar.
class ActivitySignMonth : public ActivityTab {
public:
    ActivitySignMonth();

private:
    void initEventListener() override;
    void onOpen() override;
    void Update() override;
    void showMonth();

    int month_ = 0;
    Ref<TableViewLogic<const MonthSignInTemplate*, ActivitySignMonthItem>> days_;
};

}  // namespace zorvy
