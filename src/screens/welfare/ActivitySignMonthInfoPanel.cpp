/*
 * Explains the reward of one calendar day and offers to claim it when it is due. The claim state
 * is read once, on construction, and showStatus and claim both use that copy. claim closes the
 * panel first, then sets the shared _isVipDouble and calls GetReward.
 */
#include "screens/welfare/ActivitySignMonthInfoPanel.h"

#include "components/items/Comp_ItemIconNode.h"
#include "core/Lang.h"
#include "model/activity/ActivityData.h"
#include "model/fleet/TankAttribute.h"
#include "model/player/PlayerData.h"
#include "model/player/PropertyKey.h"
#include "screens/welfare/ActivityTab.h"
#include "tables/WelfareTables.h"

namespace zorvy {

using MonthClaim = ActivityManager::MonthClaim;

// The day is held by reference, so the table row must outlive the panel.
ActivitySignMonthInfoPanel::ActivitySignMonthInfoPanel(const MonthSignInTemplate& day)
    : ViewBaseLogic("activity/Activity_MonthSignInInfoView", SECOND_LYAER),
      day_(day),
      state_{welfareFlags().monthsign_cantake()} {}

void ActivitySignMonthInfoPanel::onOpen() {
    for (const char* name : {"btn_cancel", "btn_ok"}) closeOnClick(name);
    onClick("btn_receive", [this] { claim(); });
    showReward();
    showStatus();
}

void ActivitySignMonthInfoPanel::showReward() {
    const DropInfo info = ActivityManager::signMonthReward(day_);
    Comp_ItemIconNode& icon = itemIcon(node("icon"));
    icon.setAllowClick(false);
    icon.UpdateInfo(info);
    text("txt_name").setString(info.name);
    // Only an item is coloured by its own quality; other kinds of reward are shown as orange.
    text("txt_name").setColor(PropertyKey::getColor(info.type == RewardKind::Item ? info.quality : Quality::Orange));
    text("txt_count").setString(getLang("数量：%d", day_.Item_num));
    text("txt_desc").setString(info.type == RewardKind::Tank ? TankAttribute::getTankDesc(info.id) : info.desc);
}

void ActivitySignMonthInfoPanel::showStatus() {
    // The sign-ins still needed before this day, not counting today's if it is open. Day 10 with 7
    // taken gives 10 - 7 - 1 = 2 in the Normal state, and 3 in any other.
    const std::int64_t missing =
        std::int64_t{day_.index} - welfareFlags().monthsigntake() - (state_ == MonthClaim::Normal ? 1 : 0);
    std::string status = getLang("本月累计第%d天可领取", day_.index);
    if (missing > 0) status += getLang("(还差%d天)", missing);
    if (day_.vip_level > 0) {
        const bool doubled = PlayerData::get().viplevel >= day_.vip_level;
        status += (doubled ? getLang("当前VIP等级可领取双倍") : getLang("升级至VIP%d领取双倍", day_.vip_level));
    }
    text("txt_status").setString(status);

    // In the VipTopUp state the last day taken is due once more: day 7 with 7 taken has 0 missing.
    const bool due = missing <= 0 && (state_ == MonthClaim::Normal || state_ == MonthClaim::VipTopUp);
    node("btn_receive").setVisible(due);
    node("btn_cancel").setVisible(due);
    node("btn_ok").setVisible(!due);
}

void ActivitySignMonthInfoPanel::claim() {
    // The VIP level and the state are captured by value, so the callback does not touch the
    // members of a closed panel.
    closeView([vipLevel = day_.vip_level, state = state_] {
        ActivityManager& manager = ActivityManager::get();
        // The state is passed on only if the day has a VIP level and the player reaches it now. It
        // must be set before GetReward is called.
        manager._isVipDouble = vipLevel > 0 && PlayerData::get().viplevel >= vipLevel ? state : MonthClaim::None;
        manager.GetReward();
    });
}

}  // namespace zorvy
