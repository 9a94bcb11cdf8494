/*
 * Sells the growth plan once and lists its payouts, each of which can be collected when the player
 * reaches its level. `Update` rebuilds the list from the rows that the activity manager still
 * wants shown, and runs at opening and whenever the activity data changes. When no payout is left,
 * it closes the whole welfare centre instead of showing an empty tab.
 */
#include "screens/welfare/ActivityGrowUpViewLogic.h"

#include "components/items/Comp_ItemIconNode.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Wallet.h"
#include "core/events/ActivityEvents.h"
#include "core/events/MenuEvents.h"
#include "model/activity/ActivityData.h"
#include "model/activity/ActivityManager.h"
#include "model/player/PlayerData.h"
#include "net/NetMessageSystem.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {
namespace {

constexpr int kPrice = 588;
constexpr int kVipLevelNeeded = 3;
constexpr Color kLevelColor{0x5B, 0xEB, 0x2F};
constexpr Color kDiamondColor{0x35, 0xB0, 0xFE};

void buy() {
    // The level is checked first, so a player below VIP 3 gets this tip and never reaches the
    // check of the price.
    if (PlayerData::get().viplevel < kVipLevelNeeded) return showTips(getLang("VIP3级以上玩家才可以购买"));
    if (canEnoughToPay({}, kPrice)) sendRequest(pb::DceBuyGrowUp{});
}

void goToRecharge() {
    // The payment view is opened from the callback that the welfare centre passes to its own
    // closing, not straight after the post.
    postEvent(event::Activity_CloseView{[] { postEvent(event::MenuOpt_OpenView{MenuView::pay}); }});
}

void collect(const GrowUpPlanTemplate& payout) {
    // Noted before the request, because the claim itself carries only the payout's id.
    ActivityManager::get().TakeGrowUpRewardData = {payout.level, payout.cash};
    ActivityManager::get().GetReward(payout.id);
}

void fillRow(ViewBaseLogic& row, const GrowUpPlanTemplate& payout, int) {
    Comp_ItemIconNode& icon = itemIcon(row.node("icon"));
    icon.UpdateInfo({RewardKind::Diamond, 0, payout.cash});
    icon.setAroundEffect(true);
    row.text("txt_level").setString(getLang("%d级成长基金", payout.level));
    CCX::transformTextWithParams(
        row.text("txt_reward"), getLang("达到%s级可领取%s钻石"),
        {{std::to_string(payout.level), kLevelColor, {}}, {std::to_string(payout.cash), kDiamondColor, {}}});
    // The payout is captured by value, so the button does not depend on the list that the row was
    // filled from.
    row.onClick("btn_receive", [payout] { collect(payout); });
    // Needs both the purchase and the level: for a payout at level 30, level 29 leaves the button
    // disabled and level 30 enables it, but only once the plan is bought.
    row.button("btn_receive").setEnabled(welfareFlags().growup() && PlayerData::get().level >= payout.level);
}

}  // namespace

ActivityGrowUpViewLogic::ActivityGrowUpViewLogic() : ActivityTab("activity/Activity_GrowUpView") {}

void ActivityGrowUpViewLogic::initEventListener() {
    // The override replaces the base version, so the listeners of the base have to be registered
    // by this call.
    ActivityTab::initEventListener();
    updateOn<event::Activity_UpdateDetailData>();
}

void ActivityGrowUpViewLogic::onOpen() {
    text("txt_about").setString(getLang("VIP%d起可用%d钻石购买，升级即返钻石", kVipLevelNeeded, kPrice));
    onClick("btn_buy", buy);
    onClick("btn_recharge", goToRecharge);
    // The list has to exist before `Update`, which loads the payouts into it.
    payouts_ = make<TableViewLogic<GrowUpPlanTemplate>>(*this, "Panel_listview", "activity/Activity_GrowUpNode",
                                                        fillRow, ListSettings{.gap = 4});
    Update();
}

void ActivityGrowUpViewLogic::Update() {
    std::vector<GrowUpPlanTemplate> left;
    // The last argument is a projection: the filter is given each row's id, while the whole row is
    // copied.
    std::ranges::copy_if(GrowUpPlanTemplate::all(), std::back_inserter(left), ActivityManager::isShowGrowUpItem,
                         &GrowUpPlanTemplate::id);
    // Returns before the button and the list are touched, since the view is about to close.
    if (left.empty()) return postEvent(event::Activity_CloseView{});

    setButtonName("btn_buy", welfareFlags().growup() ? "已购买" : "立即购买");
    button("btn_buy").setEnabled(!welfareFlags().growup());
    payouts_->reloadData(std::move(left));
}

}  // namespace zorvy
