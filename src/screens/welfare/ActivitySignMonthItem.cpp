/*
 * Draws one day of the calendar and decides what a tap on it opens. UpdateInfo can bind the same
 * node to another day, so it sets every part anew from the row and the flags. onTapped reads the
 * flags again and opens the details, the recharge offer or nothing.
 */
#include "screens/welfare/ActivitySignMonthItem.h"

#include "components/items/Comp_ItemIconNode.h"
#include "core/Lang.h"
#include "engine/action/Actions.h"
#include "model/activity/ActivityData.h"
#include "model/activity/ActivityManager.h"
#include "model/player/PlayerData.h"
#include "screens/welfare/ActivityRechargeVipPanel.h"
#include "screens/welfare/ActivitySignMonthInfoPanel.h"
#include "screens/welfare/ActivityTab.h"

namespace zorvy {
namespace {

using MonthClaim = ActivityManager::MonthClaim;

constexpr float kPulseSeconds = .6f;
constexpr float kPulseScale = .8f;

}  // namespace

ActivitySignMonthItem::ActivitySignMonthItem() : ViewBaseLogic("activity/Activity_Signin_MonthNode") {}

void ActivitySignMonthItem::onOpen() {
    onClick("Panel_1", [this] { onTapped(); });
}

void ActivitySignMonthItem::UpdateInfo(const MonthSignInTemplate* day, int) {
    // Only the pointer is kept, so the row must stay alive while the node shows it, and onTapped
    // needs this to have been set first.
    day_ = day;
    Node& slot = node("icon");
    Comp_ItemIconNode& icon = itemIcon(slot);
    icon.setAllowClick(false);
    icon.UpdateInfo(day->reward());
    icon.setAroundEffect(day->type == RewardKind::AdvGenericParts);
    text("txt_day").setString(getLang("第%d天", day->index));
    node("vip_badge").setVisible(day->vip_level > 0);
    text("txt_vip").setString(getLang("V%d双倍", day->vip_level));

    const int taken = welfareFlags().monthsigntake();
    // Only the day right after the last one taken can be claimed: with 4 taken, that is day 5, as
    // 5 - 1 == 4.
    const bool claimable =
        MonthClaim{welfareFlags().monthsign_cantake()} == MonthClaim::Normal && day->index - 1 == taken;
    node("claimed").setVisible(day->index <= taken);
    node("selection").setVisible(claimable);
    // The node may still be pulsing for an earlier state or day, so the action is stopped and the
    // scale restored before the early return.
    slot.stopAllActions();
    slot.setScale(1);
    if (!claimable) return;
    slot.runAction(
        act::repeatForever(act::sequence(act::scaleTo(kPulseSeconds, kPulseScale), act::scaleTo(kPulseSeconds, 1))));
}

void ActivitySignMonthItem::onTapped() const {
    const int taken = welfareFlags().monthsigntake();
    // With 6 days taken, day 5 does nothing and day 7 or later opens the details. Day 6 opens them
    // only for a VIP top-up whose level is reached; if the state is Done and the level is too low,
    // it opens the recharge offer.
    if (day_->index < taken) return;
    const MonthClaim state{welfareFlags().monthsign_cantake()};
    const bool vipReached = PlayerData::get().viplevel >= day_->vip_level;
    if (day_->index > taken || (state == MonthClaim::VipTopUp && vipReached)) {
        openScreen<ActivitySignMonthInfoPanel>(*day_);
    } else if (state == MonthClaim::Done && !vipReached) {
        openScreen<ActivityRechargeVipPanel>(day_->vip_level);
    }
}

}  // namespace zorvy
