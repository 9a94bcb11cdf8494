/*
 * Shows three discounted goods and lets the player buy them or refresh the selection.
 * LA_ShopViewLogic opens three LA_ShopNode cells, asks the server for the shop's state and redraws
 * everything from ExchangeActivities when Limit_Shop_Update arrives. Buying and refreshing change
 * nothing on the screen themselves: they check the player's means and send a request, and the next
 * UpdateInfo shows the outcome. The count of refreshes used decides both the price shown and the
 * price checked.
 */
#include "screens/limitActivity/LA_ShopViewLogic.h"

#include <algorithm>

#include "base/Random.h"
#include "components/items/Comp_ItemIconNode.h"
#include "core/BroadcastManager.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Wallet.h"
#include "core/events/LimitActivityEvents.h"
#include "core/events/MenuEvents.h"
#include "core/events/PlayerEvents.h"
#include "model/activity/ActivityType.h"
#include "model/activity/ExchangeActivities.h"
#include "model/gear/MedalData.h"
#include "model/player/BagData.h"
#include "model/player/IconInfo.h"
#include "model/player/PlayerData.h"
#include "model/player/PropertyKey.h"
#include "protocol/activity_exchange.pb.h"
#include "routes/RewardRoutes.h"
#include "screens/limitActivity/DrawRecord.h"
#include "tables/LimitShopTables.h"
#include "ui/toolkit/CCTween.h"
#include "ui/toolkit/Decorations.h"

namespace zorvy {
namespace {

constexpr float kGlowStep = 0.03f;
constexpr int kGlowPauses = 10;

/// The refreshes used today; a count below zero counts as none.
int refreshesUsed() {
    // Before the shop's data has arrived this gives 0, so the view counts all three refreshes as
    // free.
    const auto& shop = ExchangeActivities::get()._LimitShopData;
    return shop ? std::max(shop->refreshtimes(), 0) : 0;
}

}  // namespace

LA_ShopNode::LA_ShopNode() : ViewBaseLogic("limitActivity/LimitActivity_LimitShopNode") {}

void LA_ShopNode::onOpen() {
    onClick("Button_buy", [this] { buy(); });
}

const LimitShopTemplate* LA_ShopNode::getShopDataByID(int goodsId) {
    return LimitShopTemplate::find(goodsId);
}

// The length follows the digits of the price: 99 gets one dash, 100 to 9999 two, and 10000 or more
// three.
std::string LA_ShopNode::strikeLine(int cost) {
    if (cost < 100) return "—";
    return cost < 10000 ? "——" : "———";
}

// Draws one slot and keeps what buy() needs later. It may be called again with other goods, so
// whatever the previous goods switched on has to be switched off here too.
void LA_ShopNode::UpdateInfo(int goodsId, bool bought) {
    node("Button_buy").setVisible(!bought);
    node("Image_soldout").setVisible(bought);
    const LimitShopTemplate* goods = getShopDataByID(goodsId);
    node("Panel_goods").setVisible(goods != nullptr);
    id_ = goodsId;
    // An id without a table row counts as bought, which makes buy() return at once for an empty
    // slot.
    bought_ = bought || !goods;
    // A slot without goods drops the frame, the glow and the border of the goods it showed before.
    showQuality(goods ? goods->quality : -1);
    if (!goods) return;
    // Price, currency and kind are copied for buy(), which checks them without looking the goods
    // up again. A slot without goods keeps the old values, but bought_ bars their use.
    price_ = goods->discountCost;
    costType_ = goods->costType;
    type_ = goods->type;

    Comp_ItemIconNode& icon = itemIcon(node("Node_icon"));
    icon.UpdateInfo(goods->reward());
    // The cell writes the goods' name into its own label below, in the colour of its quality.
    icon.setNameVisible(false);

    text("Text_cost_before").setString(std::to_string(goods->cost));
    text("Text_cost_now").setString(std::to_string(goods->discountCost));
    text("Text_deleteline").setString(strikeLine(goods->cost));
    const std::string costIcon = IconInfo::getShopCostIcon(goods->costType);
    image("Image_cost_1").setPicture(costIcon);
    image("Image_cost_2").setPicture(costIcon);

    const DropInfo record = BagData::getDropInfo(goods->reward());
    text("Text_name").setString(goods->name);
    text("Text_name").setColor(PropertyKey::getColor(record.quality));
    text("Text_desc").setString(record.desc);
}

// Frames exist for qualities 3 to 5, while the corner, glow and border particles are for 4 and 5
// alone. Passing -1 matches none of them and so clears the slot.
void LA_ShopNode::showQuality(int quality) {
    for (int frame = 3; frame <= 5; ++frame) node(fmt::format("Image_frame_{}", frame)).setVisible(frame == quality);
    node("Image_corner").setVisible(quality == 4 || quality == 5);
    Node& border = node("Panel_border");
    // Removed before the early return below, so that a slot going from quality 5 to 3 loses its
    // particles, and one going from 4 to 5 does not carry both.
    CCX::removeAroundParticleFrom(border);
    // Each drawing starts the pulse of its glow anew, in place of the one before.
    for (const int glow : {4, 5}) {
        Node& frame = node(fmt::format("Image_glow_{}", glow));
        CCTween::remove(frame);
        frame.setVisible(quality == glow);
    }
    if (quality != 4 && quality != 5) return;
    CCX::createAroundParticleTo(border,
                                {.style = quality == 4 ? CCX::AroundStyle::SlowCool : CCX::AroundStyle::SlowWarm});
    Node& glow = node(quality == 4 ? "Image_glow_4" : "Image_glow_5");
    // A random starting opacity keeps the glows of neighbouring slots from pulsing in step.
    glow.setOpacity(Random::get().integer(0, 255));
    CCTween::opacityLoopEx(glow, kGlowStep, 1, kGlowPauses);
}

// Checks run from the slot itself to medal space to money, and the first that fails ends the call
// with its own message or dialog. bought_ is left alone here; it changes when UpdateInfo draws the
// slot again.
void LA_ShopNode::buy() {
    if (bought_) return;
    if (type_ == RewardKind::Medal && MedalData::get().isMedalFull()) return showTips(getLang("勋章数量已达上限"));
    const PlayerData& player = PlayerData::get();
    // Gold is compared with the player's gold; every other cost type is compared with diamonds.
    if (costType_ == CostType::Gold) {
        if (player.gold < price_) return showGoldDlg();
    } else if (player.cash < price_) {
        return showPayDlg();
    }
    pb::DceBuyLimitShop request;
    request.set_id(id_);
    sendRequest(request);
}

LA_ShopViewLogic::LA_ShopViewLogic() : ViewBaseLogic("limitActivity/LimitActivity_LimitShopView", BASE_II_LYAER) {}

// Refreshes beyond the table cost as much as its last row: with 5 rows, k = 9 reads row 5. This
// relies on row ids that run from 1 without gaps; a missing row gives 0.
int LA_ShopViewLogic::getFreshCashByID(int k) {
    const int last = static_cast<int>(LimitShopRefreshTemplate::all().size());
    const LimitShopRefreshTemplate* row = LimitShopRefreshTemplate::find(std::clamp(k, 1, last));
    return row ? row->costCash : 0;
}

void LA_ShopViewLogic::initEventListener() {
    registerEventListener<event::Limit_Shop_Update>([this] { UpdateInfo(); });
    registerEventListener<event::UserDataUpdate>(
        [this] { text("Text_gem_num").setString(std::to_string(PlayerData::get().cash)); });
}

void LA_ShopViewLogic::onOpen() {
    showActivityTitle(*this, ActivityType::TYPE_SHOP);
    onClick("Button_refresh", [this] { refresh(); });
    onClick("Button_recharge", [] { postEvent(event::MenuOpt_OpenView{.name = MenuView::pay, .type = 0}); });
    onClick("Panel_preview", [] { open(route::ShopAward{}); });
    closeOnClick("Button_close");
    if (const pb::FuncSwitchData* record = drawRecord(ActivityType::TYPE_SHOP))
        text("Text_time").setString(periodText(record, text("Text_time").getString()));
    // Kept before the label is first filled, because UpdateInfo overwrites the text and needs the
    // placeholder again each time.
    freeFormat_ = text("Text_free").getString();
    text("Text_gem_num").setString(std::to_string(PlayerData::get().cash));
    for (int slot = 0; slot < kSlots; ++slot) {
        cells_[slot] = make<LA_ShopNode>();
        cells_[slot]->openView(&node(fmt::format("Panel_goods_{}", slot + 1)), this);
        // Until the server's data is drawn, each slot stands as sold out and without goods, so
        // nothing can be bought from it.
        cells_[slot]->UpdateInfo(0, true);
    }
    node("Panel_cost").setVisible(false);
    sendRequest(pb::DceLimitShopData{});
}

// Redraws the whole view from the shared shop data and is meant to be repeated. With 1 refresh
// used, 2 free ones are shown; with 3 used the price of the first paid one appears, with 5 used
// that of the third.
void LA_ShopViewLogic::UpdateInfo() {
    text("Text_gem_num").setString(std::to_string(PlayerData::get().cash));
    const auto& shop = ExchangeActivities::get()._LimitShopData;
    const int used = refreshesUsed();
    const bool free = used < kFreeRefreshes;
    text("Text_free").setVisible(free);
    node("Panel_cost").setVisible(!free);
    if (free) {
        text("Text_free").setString(BroadcastManager::concatStr(freeFormat_, {std::to_string(kFreeRefreshes - used)}));
    } else {
        text("Text_cost").setString(std::to_string(getFreshCashByID(used - kFreeRefreshes + 1)));
    }
    for (int slot = 0; slot < kSlots; ++slot) {
        // Without data, or with fewer ids than slots, the remaining slots are drawn with id 0 and
        // as bought.
        const bool known = shop && slot < shop->id_size();
        // A slot that the list of purchases leaves out is not bought.
        const bool bought = !known || (slot < shop->buy_size() && shop->buy(slot));
        cells_[slot]->UpdateInfo(known ? shop->id(slot) : 0, bought);
    }
}

// Uses the same index as the price in UpdateInfo, so the amount checked is the amount shown for
// the same count. A free refresh skips the check of diamonds.
void LA_ShopViewLogic::refresh() {
    const int used = refreshesUsed();
    if (used >= kFreeRefreshes && PlayerData::get().cash < getFreshCashByID(used - kFreeRefreshes + 1))
        return showPayDlg();
    sendRequest(pb::DceRefreshLimitShop{});
}

}  // namespace zorvy
