#include "screens/home/ActivityBar.h"

#include "core/events/ActivityEvents.h"
#include "core/events/LimitActivityEvents.h"
#include "engine/layout/Layout.h"
#include "model/activity/LimitActivityData.h"
#include "screens/home/ActivityListViewLogic.h"
#include "screens/home/ActivityOffers.h"
#include "screens/home/RowGlide.h"

namespace zorvy {
namespace {

constexpr int kSlots = 6;
/// How long the bar waits for the server's switches before it shows what it has.
constexpr double kLongestWait = 2;

}  // namespace

ActivityBar::ActivityBar() : ViewBaseLogic("mainView/ActivityBar") {}

void ActivityBar::initEventListener() {
    registerEventListener<event::LimitActivity_UpdateData>([this] { refreshView(); });
    registerEventListener<event::UpdateLARedFlag>([this] { refreshView(); });
    registerEventListener<event::Activity_UpdateDetailData>([this] { refreshView(); });
}

void ActivityBar::onOpen() {
    onClick("btn_activity_more", [] { openScreen<ActivityListViewLogic>(); });
    after(kLongestWait, [this] {
        waitedEnough_ = true;
        if (!laidOut_) refreshView();
    });
    refreshView();
    everySecond([this] {
        if (!watch_.isShown(currentOffers())) refreshView();
    });
}

void ActivityBar::onRefresh() {
    // The activities that the login's switches open are known only once they have come and settled: laid out before,
    // the bar would show the gifts alone and then fill up, the first-recharge gift jumping across it. A server that
    // sends none is waited for a moment only.
    if (!laidOut_) {
        getView().setVisible(LimitActivityData::get().areSwitchesSettled() || waitedEnough_);
        if (!getView().isVisible()) return;
        laidOut_ = true;
        return fill(currentOffers());
    }
    // For half a second after each switch message no activity is open, until they are worked out again: the bar
    // would empty and fill up again, the gifts gliding across it and back.
    if (LimitActivityData::get().isRebuildPending()) return;
    const std::vector<ActivityOffer> offers = currentOffers();
    if (watch_.isShown(offers)) return fill(offers);
    glideRow(*node("btn_activity_1").getParent(), [&] { fill(offers); });
}

void ActivityBar::fill(const std::vector<ActivityOffer>& offers) {
    watch_.shown(offers);
    // Past the sixth, the last slot gives way to the list of them all.
    const bool overflows = std::ssize(offers) > kSlots;
    const int shown = overflows ? kSlots - 1 : static_cast<int>(offers.size());
    for (int slot = 0; slot < kSlots; ++slot) {
        Node& entry = node(fmt::format("btn_activity_{}", slot + 1));
        entry.setVisible(slot < shown);
        if (!entry.isVisible()) continue;
        const ActivityOffer& offer = offers[slot];
        entry.child<Sprite>("img_icon").setPicture(offer.icon);
        entry.child<Label>("txt_caption").setString(offer.name);
        entry.child("red_dot").setVisible(offer.dot);
        onClick(entry, [type = offer.type] { postEvent(event::LimitActivity_OpenView{type}); });
    }
    Node& more = node("btn_activity_more");
    more.setVisible(overflows);
    bool hiddenDot = false;
    for (int index = shown; index < std::ssize(offers); ++index) hiddenDot = hiddenDot || offers[index].dot;
    more.child("red_dot").setVisible(hiddenDot);
    reflow(getView());
}

}  // namespace zorvy
