/*
 * Connects the welfare centre and its side screens to the router, and starts the watcher that
 * opens the first-recharge notice. A welfare request runs openCentre, which settles the activity
 * in ActivityManager's _curActID before it opens a screen: the tutorial's choice comes first, then
 * the request's id, then the first activity with a reward.
 */
#include "screens/welfare/Install.h"

#include "core/Tutorial.h"
#include "core/events/GuideEvents.h"
#include "model/activity/ActivityData.h"
#include "model/activity/ActivityManager.h"
#include "routes/WelfareRoutes.h"
#include "screens/welfare/ActivityFirstPayView.h"
#include "screens/welfare/ActivityGiveVipViewLogic.h"
#include "screens/welfare/ActivityLoginRewardViewLogic.h"
#include "screens/welfare/ActivityMainViewLogic.h"
#include "screens/welfare/ActivityRewardInfoPanel.h"
#include "screens/welfare/FirstChargeWatcher.h"

namespace zorvy {
namespace {

/// The tab that the tutorial is about to show, or 0.
int guidedActivity() {
    const Tutorial& tutorial = Tutorial::get();
    if (tutorial.isGuide62Step()) return WelfareId::TYPE_SIGNINREWARD;
    if (tutorial.isGuide68Step()) return WelfareId::TYPE_LEVELREWARD;
    return tutorial.isGuide80Step() ? WelfareId::TYPE_MONTHLYSIGNIN : 0;
}

// Takes the first activity in list order that has a reward, or the head of the list when none has.
int firstWithReward() {
    const auto entries = ActivityData::get().GetActivityList();
    const auto entry = std::ranges::find_if(entries, ActivityManager::GetIsHaveReward, &ActivityData::Entry::id);
    return (entry == entries.end() ? entries.front() : *entry).id;
}

void openCentre(const route::Welfare& request) {
    ActivityManager& manager = ActivityManager::get();
    // Sets the flag and reads its old value in one step, so a request made while the centre is
    // open changes neither the activity nor the screen. FirstChargeWatcher reads the same flag.
    if (std::exchange(manager._isOpen, true)) return;

    if (const int guided = guidedActivity()) {
        manager._curActID = guided;
        postEvent(event::Guide_Exit{});
    } else {
        manager._curActID = request.id != 0 ? request.id : firstWithReward();
    }

    if (manager._curActID == WelfareId::TYPE_FIRSTRECHARGE) {
        openScreen<ActivityFirstPayView>();
    } else {
        openScreen<ActivityMainViewLogic>();
    }
}

}  // namespace

void installWelfare() {
    FirstChargeWatcher::get().init();
    Router::get().add<route::Welfare>(openCentre);
    addRoute<route::ActivityRewardInfoPanel, ActivityRewardInfoPanel>();
    addRoute<route::ActivityLoginReward, ActivityLoginRewardViewLogic>();
    addRoute<route::ActivityGiveVip, ActivityGiveVipViewLogic>();
}

}  // namespace zorvy
