/*
 * Keeps the expedition's random shop: the goods on offer, the free refreshes left and the
 * countdown, all taken from server replies and announced by events. A refresh runs from
 * canRefresh(), which checks the means and may ask the player, to refresh(), which sends the
 * request. The success tip waits for the refresh count reply, and `refreshAsked_` carries the fact
 * that the player asked from one step to the other.
 */
#include "model/player/RandomShopData.h"

#include <algorithm>

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Time.h"
#include "core/Wallet.h"
#include "core/events/ShopEvents.h"
#include "model/player/BagData.h"
#include "model/player/PlayerData.h"
#include "protocol/player.pb.h"
#include "protocol/shop.pb.h"
#include "tables/DrawTables.h"
#include "tables/VipTables.h"

namespace zorvy {
namespace {

constexpr int kNotEnoughMoney = -4;

const RandomShopRefreshTemplate& refreshSettings() {
    return RandomShopRefreshTemplate::nearest(RandomShopData::RANDOM_SHOP_EXPEDITION);
}

// Each request must name the shop type, so this serves any message that has set_type().
template <class Request>
void sendForExpedition() {
    Request request;
    request.set_type(RandomShopData::RANDOM_SHOP_EXPEDITION);
    sendRequest(request);
}

void announceChange() {
    postEvent(event::RandomShop_Refresh{});
    postEvent(event::RandomShop_Refresh_Time{});
}

}  // namespace

void RandomShopData::init() {
    // Diamonds and VIP level come with the user record and decide whether a refresh can be paid
    // and how many are free, so screens are told to redraw.
    registerNetListener<pb::DseUserData>(announceChange);
    registerNetListener(&RandomShopData::onDseRandomShopItemList);
    registerNetListener(&RandomShopData::onDseRandomShopReqRefresh);
    registerNetListener(&RandomShopData::onDseRandomShopReqRefreshCount);
    registerNetListener(&RandomShopData::onDseRandomShopReqBuyItem);
}

void RandomShopData::sendRequestList() {
    sendForExpedition<pb::DceRandomShopReqItemList>();
    sendForExpedition<pb::DceRandomShopReqRefreshCount>();
}

void RandomShopData::canRefresh() {
    const RandomShopRefreshTemplate& settings = refreshSettings();
    // Any one of the three is enough. This only checks; the request doesn't say which one is to be
    // spent.
    const bool canPay = freeRefreshes_ > 0 || BagData::get().getPropCountByID(settings.itemId) > 0 ||
                        PlayerData::get().cash >= settings.cashCost;
    if (!canPay) return showPayDlg();
    if (!hasUnsoldSpecial()) return refresh();

    DialogOptions question;
    question.title = getLang("温馨提示");
    question.content = getLang("有特供商品，刷新后当天不会再刷出相同的商品，确定要刷新吗？");
    // Runs after this method has returned, so the object must still exist when the player answers.
    question.rightCallback = [this] { refresh(); };
    createDiagBase(std::move(question), {});
}

const RandomShopDataTemplate* RandomShopData::getItemInfoByItemId(int itemid) {
    return RandomShopDataTemplate::find(itemid);
}

int RandomShopData::getFreeCountByVip() const {
    const VipTemplate* vip = VipTemplate::find(PlayerData::get().viplevel);
    return vip ? vip->ExpShopFreeCount : 0;
}

int RandomShopData::getTempTime() const {
    // The table gives minutes: a `freeTime` of 120 becomes 7200 seconds.
    return refreshSettings().freeTime * kSecondsPerMinute;
}

bool RandomShopData::hasUnsoldSpecial() const {
    return std::ranges::any_of(offers_, [](const Offer& offer) {
        const RandomShopDataTemplate* goods = getItemInfoByItemId(offer.itemid);
        // A special with a limit of 2 and 1 bought still counts as unsold. Offers without a table
        // row are passed over.
        return goods && goods->IsSpecial && offer.buycount < goods->buyCount;
    });
}

void RandomShopData::refresh() {
    refreshAsked_ = true;
    sendForExpedition<pb::DceRandomShopReqRefresh>();
}

void RandomShopData::onDseRandomShopItemList(const pb::DseRandomShopItemList& list) {
    // An empty list keeps the present offers and announces nothing.
    if (list.itemlist().empty()) return;
    offers_.clear();
    for (const pb::RandomShopItem& offer : list.itemlist()) offers_.push_back({offer.itemid(), offer.buycount()});
    announceChange();
}

void RandomShopData::onDseRandomShopReqRefresh(const pb::DseRandomShopReqRefresh& reply) {
    // A refused refresh lowers the flag, or the next count reply, perhaps one from
    // sendRequestList(), would report a success.
    if (reply.returnvalue() != 0) refreshAsked_ = false;
}

void RandomShopData::onDseRandomShopReqRefreshCount(const pb::DseRandomShopReqRefreshCount& reply) {
    // The exchange stands first so that the flag is cleared even when the reply is a failure. The
    // count and time below are taken either way.
    if (std::exchange(refreshAsked_, false) && reply.returnvalue() == 0) showTips(getLang("刷新成功"));
    freeRefreshes_ = reply.count();
    countdown_ = reply.time();
    announceChange();
}

void RandomShopData::onDseRandomShopReqBuyItem(const pb::DseRandomShopReqBuyItem& reply) {
    if (reply.returnvalue() == kNotEnoughMoney) return showTips(getLang("征服币不足"));

    // An absent `returnvalue` would read as its default of 0, so its presence is checked as well.
    const bool bought = reply.has_returnvalue() && reply.returnvalue() == 0;
    // Taking the name out empties it, so a second reply can't announce the same purchase again.
    if (bought && !pendingName_.empty()) flyWord(getLang("购买成功，获得%s", std::exchange(pendingName_, "")));
}

}  // namespace zorvy
