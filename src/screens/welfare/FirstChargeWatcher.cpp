#include "screens/welfare/FirstChargeWatcher.h"

#include "core/events/ActivityEvents.h"
#include "model/activity/ActivityManager.h"
#include "screens/welfare/Activity_FirstChargeNoticeViewLogic.h"

namespace zorvy {

void FirstChargeWatcher::init() {
    registerEventListener<event::Activity_UpdateDetailData>([this] { onFlags(); });
}

void FirstChargeWatcher::onFlags() {
    const auto tiers = ActivityManager::getRechargeRange();
    if (tiers.empty()) return;
    const auto claimable = std::ranges::count(tiers, ActivityManager::RechargeTier::Claimable);
    if (claimable <= std::exchange(claimableTiers_, claimable).value_or(claimable)) return;

    // While the centre or the gift's screen is open, the notice cannot lead to the gift.
    openScreen<Activity_FirstChargeNoticeViewLogic>(ActivityManager::get()._isOpen);
}

}  // namespace zorvy
