/*
 * Shows the oil hand-outs and claims the one whose hours contain the present hour. Drawing and
 * claiming both go through getInTimeAndState, which also writes the shared _curActID. A check each
 * second redraws the tab once the open hand-out differs from the one last drawn.
 */
#include "screens/welfare/ActivityOilRecharge.h"

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Time.h"
#include "core/events/ActivityEvents.h"
#include "model/activity/ActivityManager.h"
#include "model/player/PlayerData.h"

namespace zorvy {
namespace {

constexpr FrameRange ActivityOil_Oil{5, 260};
constexpr int kAdvertisedOil = 60;

enum class HandOut { Closed, Waiting, Claimed };

// The start hour is inside and the end hour outside: a window from 12 to 14 holds from 12:00 to
// 13:59. This needs startHour below endHour within one day.
bool isOpenNow(const ActivityManager::OilWindow& window) {
    const int hour = Time::getDate().hour;
    return hour >= window.startHour && hour < window.endHour;
}

/// The id of the hand-out whose hours these are, or 0 between them.
int openWindow() {
    const auto window = std::ranges::find_if(ActivityManager::_oilTimeTab, isOpenNow);
    return window == ActivityManager::_oilTimeTab.end() ? 0 : window->id;
}

/// Also makes the open hand-out the current activity, so that a claim names it.
HandOut getInTimeAndState() {
    const auto window = std::ranges::find_if(ActivityManager::_oilTimeTab, isOpenNow);
    // Between the windows _curActID keeps its former value.
    if (window == ActivityManager::_oilTimeTab.end()) return HandOut::Closed;
    ActivityManager::get()._curActID = window->id;
    return ActivityManager::JudgeOilActivityTime(window->id) ? HandOut::Waiting : HandOut::Claimed;
}

void claim() {
    // The state is worked out again at the tap rather than taken from the last drawing, because
    // the hour may have passed since.
    switch (getInTimeAndState()) {
        case HandOut::Closed: return showTips(getLang("不在活动时间内"));
        case HandOut::Claimed: return showTips(getLang("已领取"));
        case HandOut::Waiting: return ActivityManager::get().GetReward();
    }
}

}  // namespace

ActivityOilRecharge::ActivityOilRecharge() : ActivityTab("activity/Activity_DailyPowerView") {}

void ActivityOilRecharge::initEventListener() {
    ActivityTab::initEventListener();
    updateOn<event::Activity_UpdateDetailData>();
}

void ActivityOilRecharge::onOpen() {
    onClick("btn_receive", claim);
    Update();
    // Left open as a hand-out's hours begin or end, the tab shows the hand-out of the hour, which a claim names.
    everySecond([this] {
        // This asks openWindow and not getInTimeAndState, so the check itself leaves _curActID
        // alone until a redraw is due.
        if (openWindow() != shownWindow_) Update();
    });
}

void ActivityOilRecharge::Update() {
    shownWindow_ = openWindow();
    const HandOut state = getInTimeAndState();
    setGlowing(state == HandOut::Waiting);
    node("Sprite_yilingqu").setVisible(state == HandOut::Claimed);
    node("img_arrow").setVisible(state != HandOut::Claimed);
    button("btn_receive").setEnabled(state != HandOut::Claimed);
    text("txt_amount").setString(getLang("每次可领取%d点原油", kAdvertisedOil + PlayerData::get().militaryOilAdded));
    for (const ActivityManager::OilWindow& window : ActivityManager::_oilTimeTab) {
        Node& card = node(fmt::format("window_{}", window.id));
        card.child<Label>("txt_hours").setString(fmt::format("{}:00 - {}:00", window.startHour, window.endHour));
        card.child("selection").setVisible(isOpenNow(window));
    }
}

void ActivityOilRecharge::setGlowing(bool glowing) {
    // std::exchange stores the new value and yields the old one, so an unchanged state returns
    // here and a repeated Update does not restart the animation. As glowing_ starts out false, a
    // first call with false leaves the timeline untouched.
    if (glowing == std::exchange(glowing_, glowing)) return;
    if (glowing) {
        playByName(ActivityOil_Oil, true);
    } else {
        gotoFrameAndPause(0);
    }
}

}  // namespace zorvy
