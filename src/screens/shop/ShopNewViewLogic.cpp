/*
 * Runs the exchange shops as tabs of one screen, driven by the kCounters table. Choosing a tab
 * sets the currency texts and empties the list, and the refresh then fills in the balance and
 * wares. The random shop differs: its wares come from RandomShopData, and it has a panel for
 * refreshes that is updated by its own network message and not by the general refresh.
 */
#include "screens/shop/ShopNewViewLogic.h"

#include <algorithm>

#include "components/frame/BaseInfoHelper.h"
#include "core/Lang.h"
#include "core/events/ContestEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/events/ShopEvents.h"
#include "model/player/BagData.h"
#include "model/player/IconInfo.h"
#include "model/player/PropertyKey.h"
#include "model/player/RandomShopData.h"
#include "protocol/shop.pb.h"
#include "tables/DrawTables.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {
namespace {

// Describes one tab; its position in kCounters is the tab's index.
struct Counter {
    const char* name;
    ShopType shop;  ///< `None` for the random shop
    CostType currency;
    const char* source;
};

// The order also fixes the page numbers of the route, where page 1 is the first entry.
constexpr Counter kCounters[] = {
    {"竞技商店", ShopType::Arena, CostType::Courage, "参加竞技场获得"},
    {"威望商店", ShopType::GuildWar, CostType::Prestige, "参加军团战获得"},
    {"声望商店", ShopType::CampWar, CostType::Reputation, "参加阵营战获得"},
    {"远征商店", ShopType::None, CostType::ExpeditionMoney, ""},
};

}  // namespace

// The page counts from 1 and the tab from 0: with four counters, page 0 or 1 gives tab 0, page 4
// gives tab 3, and page 9 is also held to tab 3.
ShopNewViewLogic::ShopNewViewLogic(const route::CurrencyShop& wanted)
    : ViewBaseLogic("shop/ShopNewView", BASE_II_LYAER),
      tab_(std::clamp<int>(wanted.page, 1, std::size(kCounters)) - 1) {}

void ShopNewViewLogic::initNetListener() {
    registerNetListener<pb::DseRandomShopReqRefreshCount>(
        [this](const pb::DseRandomShopReqRefreshCount&) { showRefreshes(); });
}

void ShopNewViewLogic::initEventListener() {
    registerEventListener<event::ShopDataPkg_Update>([this] { refreshView(); });
    registerEventListener<event::Shop_BuySuccess>([this] { refreshView(); });
    registerEventListener<event::ArenaDataUpdate>([this] { refreshView(); });
    registerEventListener<event::UserDataUpdate>([this] { refreshView(); });
    registerEventListener<event::RandomShop_Refresh>([this] { refreshView(); });
}

void ShopNewViewLogic::onOpen() {
    BaseInfoHelper::showTopBar(*this, "兑换商店");
    // The tab callbacks use wares_, so the list is made before the tabs.
    wares_ = makeWareList(*this);
    onClick("btn_refresh", [] { RandomShopData::get().canRefresh(); });
    std::vector<BaseInfoHelper::Tab> tabs;
    for (int tab = 0; tab < std::ssize(kCounters); ++tab) {
        // The index is captured by value, because the loop variable is gone when a tab is tapped.
        tabs.push_back({kCounters[tab].name, [this, tab] { return showTab(tab); }});
    }
    BaseInfoHelper::showTabs(*this, std::move(tabs), tab_);
    // Sent whichever tab is open first, so the random shop's data is asked for before its tab is
    // chosen.
    RandomShopData::get().sendRequestList();
}

bool ShopNewViewLogic::showTab(int tab) {
    tab_ = tab;
    const Counter& counter = kCounters[tab];
    image("img_currency").setPicture(IconInfo::getShopCostIcon(counter.currency));
    text("txt_currency").setString(PropertyKey::getDropTypeStr(rewardKindOf(counter.currency)));
    const bool random = counter.shop == ShopType::None;
    text("txt_source").setString(random ? "" : getLang(counter.source));
    node("panel_refresh").setVisible(random);
    // Emptied first, so that onRefresh() finds no items and reloads with false. A refresh within
    // the same tab finds the old wares and passes true.
    wares_->reloadData({});
    refreshView();
    return true;
}

void ShopNewViewLogic::onRefresh() {
    const Counter& counter = kCounters[tab_];
    text("txt_balance").setString(std::to_string(balanceOf(counter.currency)));
    wares_->reloadData(counter.shop == ShopType::None ? randomShopWares() : waresOf(counter.shop),
                       !wares_->getItems().empty());
}

// The server's countdown is only true as it arrives, so this runs then and at no other time.
void ShopNewViewLogic::showRefreshes() {
    const RandomShopData& shop = RandomShopData::get();
    const auto& settings = RandomShopRefreshTemplate::nearest(RandomShopData::RANDOM_SHOP_EXPEDITION);
    const int tokens = BagData::get().getPropCountByID(settings.itemId);
    // Free refreshes come first, then tokens, then diamonds: 2 free of 3 reads 2/3, none free with
    // 5 tokens reads 5/1, and with neither the diamond price is shown.
    text("txt_refreshes")
        .setString(shop.getOwnFreeCount() > 0
                       ? getLang("免费刷新 %d/%d", shop.getOwnFreeCount(), shop.getFreeCountByVip())
                   : tokens > 0 ? getLang("刷新令 %d/1", tokens)
                                : getLang("刷新需%d钻石", settings.cashCost));

    // There is nothing to wait for once the free count has reached its limit, or when the server
    // gave no time.
    const bool regaining = shop.getOwnFreeCount() < shop.getFreeCountByVip() && shop.getServerTime() > 0;
    node("panel_wait").setVisible(regaining);
    // Hiding the panel would not end a countdown started earlier, so it is taken off the label as
    // well.
    if (!regaining) return CCX::removeAsCountdownText(text("txt_wait"));
    // Counts down from the shorter of the two times. At the end the list is asked for again; the
    // free count is not raised here.
    CCX::transformAsCountdownText(text("txt_wait"), std::min(shop.getServerTime(), shop.getTempTime()), "HH:mm:ss",
                                  [] { RandomShopData::get().sendRequestList(); });
}

}  // namespace zorvy
