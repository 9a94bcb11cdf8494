/*
 * Shows the player's VIP badge and progress over two tabs: a product list that onOpen fills once,
 * and a privileges panel filled for one level at a time. Net messages and player updates ask for a
 * refresh, and onRefresh redoes the progress and the products but leaves the privileges as they
 * are. Callers choose the level and the tab through turnTo, and the arrows then step from
 * shownLevel_.
 */
#include "screens/shop/VipViewLogic.h"

#include <algorithm>

#include "components/frame/BaseInfoHelper.h"
#include "components/items/RewardRow.h"
#include "core/Lang.h"
#include "core/events/PlayerEvents.h"
#include "engine/widgets/ProgressBar.h"
#include "model/player/PlayerData.h"
#include "model/player/Products.h"
#include "model/player/VipData.h"
#include "protocol/recharge.pb.h"
#include "tables/ProductTables.h"
#include "tables/RewardTables.h"
#include "tables/VipTables.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {
namespace {

// Needs a table with at least one row whose last row has the highest level, since back() on an
// empty table is undefined.
int topLevel() {
    return VipTemplate::all().back().level;
}

// Keeps the level within the badges of the table: with a top level of 15, level 17 gives
// "badge/vip_15".
std::string badgeOf(int level) {
    return fmt::format("badge/vip_{}", std::clamp(level, 0, topLevel()));
}

// A product with a dayCount counts as a card: it shows the days left while it runs, and otherwise
// the days of gifts it would bring. Other products show the first-purchase bonus until their id is
// in rechargeList, and then nothing.
std::string bonusOf(const CashDataTemplate& product) {
    if (product.dayCount > 0) {
        const std::int64_t days = Products::cardDaysLeft(product.id);
        return days > 0 ? getLang("剩余%d天", days) : getLang("%d天每日领礼", product.dayCount);
    }
    return PlayerData::get().rechargeList.contains(product.id) ? "" : getLang("首充另送%d", product.firstGet);
}

void showProduct(ViewBaseLogic& cell, const CashDataTemplate* product, int) {
    cell.text("txt_name").setString(product->name);
    cell.image("img_product").setPicture(product->icon);
    cell.text("txt_bonus").setString(bonusOf(*product));
    cell.button("btn_pay").setCaption(getLang("%d元", product->sale));
    // The click keeps a pointer to the table's row, so the row must outlive the cell.
    cell.onClick("btn_pay", [product] { Products::buy(product->id); });
}

}  // namespace

VipViewLogic::VipViewLogic() : ViewBaseLogic("shop/VipView", BASE_II_LYAER) {}

void VipViewLogic::initNetListener() {
    registerNetListener<pb::DseFirstChargeList>([this](const pb::DseFirstChargeList&) { refreshView(); });
    registerNetListener<pb::DseMonthCardData>([this](const pb::DseMonthCardData&) { refreshView(); });
    registerNetListener<pb::DseRechargeCardList>([this](const pb::DseRechargeCardList&) { refreshView(); });
}

void VipViewLogic::initEventListener() {
    registerEventListener<event::UserDataUpdate>([this] { refreshView(); });
}

void VipViewLogic::onOpen() {
    BaseInfoHelper::showTopBar(*this, "充 值");
    // The tabs stand in the order of Page, because setTabIndex takes a Page as the tab's index.
    BaseInfoHelper::showTabs(*this, {{"钻石充值", [this] { return showPage(kRecharge); }},
                                     {"VIP特权", [this] { return showPage(kPrivileges); }}});
    onClick("btn_previous", [this] { showPrivileges(shownLevel_ - 1); });
    onClick("btn_next", [this] { showPrivileges(shownLevel_ + 1); });
    onClick("btn_recharge", [this] { BaseInfoHelper::setTabIndex(*this, kRecharge); });

    std::vector<const CashDataTemplate*> products;
    // The loop binds by reference because the list keeps the addresses; a copy would be gone after
    // its turn.
    for (const CashDataTemplate& product : CashDataTemplate::all()) products.push_back(&product);
    products_ = make<TableViewLogic<const CashDataTemplate*>>(*this, "list", std::string("shop/ProductCell"),
                                                              showProduct, ListSettings{.slots = 4});
    products_->reloadData(std::move(products));
    showProgress();
}

// A level of 0 becomes the player's own, which showPrivileges raises to 1 for a player without
// VIP. The privileges are filled even when the recharge tab is wanted, since showPage only
// switches the panels.
void VipViewLogic::turnTo(Page page, int level) {
    showPrivileges(level > 0 ? level : PlayerData::get().viplevel);
    BaseInfoHelper::setTabIndex(*this, page);
}

bool VipViewLogic::showPage(Page page) {
    node("panel_products").setVisible(page == kRecharge);
    node("panel_privileges").setVisible(page == kPrivileges);
    return true;
}

void VipViewLogic::onRefresh() {
    showProgress();
    // Needs the list that onOpen makes, so a refresh may not come before it.
    products_->refresh();
}

void VipViewLogic::showProgress() {
    const PlayerData& player = PlayerData::get();
    const int level = player.vipRow().level;
    // Null when no row has the next level; the goal is then the cost of the player's own level.
    const VipTemplate* next = VipTemplate::find(level + 1);
    // An update's table may give a cost below zero.
    const int goal = std::max(next ? next->costCash : player.vipRow().costCash, 0);
    // std::clamp needs an upper bound no lower than 0, which the floor on the goal provides. With
    // a goal of 1000, a total of 300 gives "300/1000" and 30 percent, while 1200 is held at
    // "1000/1000".
    const int points = std::clamp(player.totalbuy, 0, goal);
    image("img_vip").setPicture(badgeOf(level));
    node<ProgressBar>("bar_vip").setPercent(100.f * static_cast<float>(points) / static_cast<float>(goal));
    text("txt_points").setString(fmt::format("{}/{}", points, goal));
    // Returns here because the text below reads next, which is null at the top level.
    if (!next) return text("txt_goal").setString(getLang("您已达到最高VIP等级"));
    CCX::transformTextWithParams(text("txt_goal"), getLang("再充值%s钻石即可成为%s"),
                                 {{std::to_string(goal - points)}, {fmt::format("VIP{}", next->level)}});
}

void VipViewLogic::showPrivileges(int level) {
    // The arrows pass the level before or after without a check, so the limits are kept here: 0
    // becomes 1, and one above the top becomes the top.
    shownLevel_ = std::clamp(level, 1, topLevel());
    const VipTemplate& row = VipTemplate::nearest(shownLevel_);
    image("img_shown").setPicture(badgeOf(shownLevel_));
    text("txt_needed").setString(getLang("累计充值%d钻石可享", row.costCash));
    // The values must keep the order in which the row's content has its placeholders.
    TextPieces values;
    for (const std::string& value : row.descValue) values.push_back({value, palette::brass});
    CCX::transformTextWithParams(text("txt_privileges"), row.content, values);
    showGift(shownLevel_);
    button("btn_previous").setEnabled(shownLevel_ > 1);
    button("btn_next").setEnabled(shownLevel_ < topLevel());
}

/// The gift of the level, its valuable rewards in sparks.
void VipViewLogic::showGift(int level) {
    const std::vector<const VipGiftBlingBlingTemplate*> rows = VipData::getGiftDataByLv(level);
    node("panel_gift").setVisible(!rows.empty());
    text("txt_gift").setString(getLang("VIP%d礼包", level));
    std::vector<Reward> rewards;
    for (const VipGiftBlingBlingTemplate* row : rows) rewards.push_back(row->reward());
    const std::vector<Ref<Comp_ItemIconNode>> icons =
        showRewards(node("row_gift"), rewards, {.align = RewardRowOptions::Align::Left, .names = false});
    // Icon and row match by position, because the rewards were pushed in the order of the rows.
    // Both sizes bound the loop in case showRewards returns another number of icons.
    for (std::size_t at = 0; at < icons.size() && at < rows.size(); ++at) icons[at]->setAroundEffect(rows[at]->bling);
}

}  // namespace zorvy
