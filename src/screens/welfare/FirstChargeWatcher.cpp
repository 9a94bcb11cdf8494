#include "screens/welfare/FirstChargeWatcher.h"

#include "core/SDKManager.h"
#include "core/events/ActivityEvents.h"
#include "core/events/ViewEvents.h"
#include "model/activity/ActivityManager.h"
#include "screens/welfare/Activity_FirstChargeNoticeViewLogic.h"

namespace zorvy {

void FirstChargeWatcher::init() {
    registerEventListener<event::Activity_UpdateDetailData>([this] { onFlags(); });
    registerEventListener<event::ViewOpt>([this](const event::ViewOpt& opt) {
        if (opt.kind == event::ViewOpt::Kind::realclose && noticeWaits_) openNotice();
    });
}

void FirstChargeWatcher::onFlags() {
    const auto tiers = ActivityManager::getRechargeRange();
    if (tiers.empty()) return;
    const auto claimable = std::ranges::count(tiers, ActivityManager::RechargeTier::Claimable);
    if (claimable <= std::exchange(claimableTiers_, claimable).value_or(claimable)) return;
    noticeWaits_ = true;
    openNotice();
}

void FirstChargeWatcher::openNotice() {
    // The purchase that earned the tier tells of its bonus diamonds in a dialog above every screen: the notice comes
    // once that has been read, rather than fading in beneath it.
    if (SDKManager::get().isTellingBonus()) return;
    noticeWaits_ = false;
    // While the centre or the gift's screen is open, the notice cannot lead to the gift.
    openScreen<Activity_FirstChargeNoticeViewLogic>(ActivityManager::get()._isOpen);
}

}  // namespace zorvy
