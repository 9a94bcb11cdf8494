#include "screens/home/ActivityListViewLogic.h"

#include "core/Lang.h"
#include "core/Time.h"
#include "core/events/ActivityEvents.h"
#include "core/events/LimitActivityEvents.h"
#include "model/activity/LimitActivityData.h"
#include "model/activity/LimitActivityManager.h"

namespace zorvy {
namespace {

/// The time left, or nothing for a gift that runs without an end.
std::string timeLeft(int type) {
    const std::int64_t left = LimitActivityManager::get().GetLaCDByID(type);
    if (left <= 0) return "";
    return getLang("剩余时间") + Time::FormatLATime(left);
}

}  // namespace

ActivityListViewLogic::ActivityListViewLogic() : ViewBaseLogic("mainView/ActivityList", SECOND_LYAER) {}

void ActivityListViewLogic::initEventListener() {
    registerEventListener<event::LimitActivity_UpdateData>([this] { refreshView(); });
    registerEventListener<event::UpdateLARedFlag>([this] { refreshView(); });
    registerEventListener<event::Activity_UpdateDetailData>([this] { refreshView(); });
}

void ActivityListViewLogic::onOpen() {
    const auto fillRow = [this](ViewBaseLogic& row, const ActivityOffer& offer, int) {
        row.image("img_icon").setPicture(offer.icon);
        row.text("txt_name").setString(offer.name);
        row.text("txt_time").setString(timeLeft(offer.type));
        row.node("red_dot").setVisible(offer.dot);
        row.onClick(row.getView(), [this, type = offer.type] {
            closeView([type] { postEvent(event::LimitActivity_OpenView{type}); });
        });
    };
    list_ = make<TableViewLogic<ActivityOffer>>(*this, "list", "mainView/ActivityListRow", fillRow,
                                                ListSettings{.emptyNote = "txt_empty"});
    closeOnClick();
    refreshView();
    everySecond([this] { followClock(); });
}

void ActivityListViewLogic::onRefresh() {
    // For half a second after each switch message no activity is open, until they are worked out again: the list
    // keeps what it shows meanwhile, rather than empty and fill up again.
    if (shownOnce_ && LimitActivityData::get().isRebuildPending()) return;
    shownOnce_ = true;
    const std::vector<ActivityOffer> offers = currentOffers();
    list_->reloadData(offers, true);
    watch_.shown(offers);
}

// The time left of every row goes down with the server's seconds; a row whose activity has ended goes.
void ActivityListViewLogic::followClock() {
    if (LimitActivityData::get().isRebuildPending()) return;
    const std::vector<ActivityOffer> offers = currentOffers();
    if (watch_.isShown(offers)) return list_->refresh();
    list_->reloadData(offers, true);
    watch_.shown(offers);
}

}  // namespace zorvy
