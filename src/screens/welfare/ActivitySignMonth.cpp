#include "screens/welfare/ActivitySignMonth.h"

#include "core/Lang.h"
#include "core/Time.h"
#include "core/events/ActivityEvents.h"
#include "model/activity/ActivityData.h"
#include "model/activity/ActivityManager.h"

namespace zorvy {
namespace {

constexpr int kColumns = 5;
/// From this many sign-ins on, the next lies below the rows that are in view at first.
constexpr int kDaysInView = 15;

}  // namespace

ActivitySignMonth::ActivitySignMonth() : ActivityTab("activity/Activity_MonthSignInView") {}

void ActivitySignMonth::initEventListener() {
    ActivityTab::initEventListener();
    updateOn<event::Activity_Update, event::Activity_UpdateDetailData>();
}

void ActivitySignMonth::onOpen() {
    ActivityManager::get()._isVipDouble = ActivityManager::MonthClaim::None;
    days_ = make<TableViewLogic<const MonthSignInTemplate*, ActivitySignMonthItem>>(
        *this, "Panel_listview", ListSettings{.slots = kColumns, .gap = 6});
    showMonth();
    if (welfareFlags().monthsigntake() >= kDaysInView) revealRow(*days_, days_->getTableView().getCellCount());
    Update();
}

void ActivitySignMonth::showMonth() {
    month_ = Time::getDate().month;
    text("txt_month").setString(getLang("%d月签到", month_));
    days_->reloadData(ActivityData::GetSignMonthData(month_));
}

void ActivitySignMonth::Update() {
    // The tab left open into a new month shows that month's days, which are the ones that a claim pays.
    if (Time::getDate().month != month_) showMonth();
    text("txt_signed").setString(getLang("本月已累计签到%d天", welfareFlags().monthsigntake()));
    days_->refresh();
}

}  // namespace zorvy
