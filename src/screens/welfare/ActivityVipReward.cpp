/*
 * Shows the daily gift of the player's VIP level beside that of the next level, and claims the
 * former. onOpen draws both gifts and wires the buttons. A successful claim then runs only Update,
 * which swaps the claim button for the claimed mark.
 */
#include "screens/welfare/ActivityVipReward.h"

#include "components/items/RewardRow.h"
#include "core/Lang.h"
#include "core/events/MenuEvents.h"
#include "model/activity/ActivityData.h"
#include "model/activity/ActivityManager.h"
#include "model/player/PlayerData.h"
#include "screens/welfare/VipRewardLookViewLogic.h"
#include "tables/RewardTables.h"
#include "tables/WelfareTables.h"

namespace zorvy {

ActivityVipReward::ActivityVipReward() : ActivityTab("activity/Activity_VipDailyRewardView") {}

void ActivityVipReward::initEventListener() {
    ActivityTab::initEventListener();
    updateOnClaim(WelfareId::TYPE_VIPREWARD);
}

void ActivityVipReward::onOpen() {
    // Levels beyond the table are shown as its last row. With rows for levels 1 to 10, level 12
    // becomes 10; find(11) then yields null, and the top-level text takes the place of the next
    // gift.
    const int level = std::clamp(PlayerData::get().viplevel, 0, VipRewardTemplate::rowCount());
    const RewardRowOptions strip{.align = RewardRowOptions::Align::Left, .names = false};
    text("txt_current").setString(getLang("VIP%d今日可领取", level));
    showRewards(node("rewards_current"), giftRewards(VipRewardTemplate::findOrBlank(level).reward_1), strip);

    const VipRewardTemplate* next = VipRewardTemplate::find(level + 1);
    node("panel_next").setVisible(next != nullptr);
    node("txt_top_level").setVisible(next == nullptr);
    if (next) {
        text("txt_next").setString(getLang("升至VIP%d每日可领取", next->level));
        showRewards(node("rewards_next"), giftRewards(next->reward_1), strip);
    }

    // GetReward takes no id, so the claim relies on the current activity held by ActivityManager.
    onClick("btn_receive", [] { ActivityManager::get().GetReward(); });
    onClick("btn_recharge", [] { postEvent(event::MenuOpt_OpenView{MenuView::pay}); });
    onClick("btn_vip", [] { postEvent(event::MenuOpt_OpenView{MenuView::vip}); });
    // The level is read at the tap, and without the clamp used above.
    onClick("btn_preview", [] { openScreen<VipRewardLookViewLogic>(PlayerData::get().viplevel); });
    Update();
}

void ActivityVipReward::Update() {
    node("Sprite_yilingqu").setVisible(welfareFlags().vip());
    node("btn_receive").setVisible(!welfareFlags().vip());
}

}  // namespace zorvy
