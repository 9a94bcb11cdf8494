/*
 * Turns the rows of two tables into wares, and decides whether and how many units can be bought. A
 * ware is a snapshot: its price, `left`, note and lock are worked out when the list is built and
 * do not follow later purchases. The balance is read afresh at each check. `buy` makes no checks
 * of its own, so `checkCanBuy` belongs before it.
 */
#include "components/shop/Wares.h"

#include <algorithm>

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Wallet.h"
#include "model/activity/ExchangeActivities.h"
#include "model/arena/ArenaManage.h"
#include "model/guild/GuildInfo.h"
#include "model/modes/GlobalArenaData.h"
#include "model/player/BagData.h"
#include "model/player/PlayerData.h"
#include "model/player/PropertyKey.h"
#include "model/player/RandomShopData.h"
#include "model/player/Shop.h"
#include "net/NetMessageSystem.h"
#include "protocol/shop.pb.h"
#include "tables/DrawTables.h"

namespace zorvy {
namespace {

/// A limit below zero, which an update's table may bring, allows nothing.
int unitsLeft(int limit, int bought) {
    // A limit of 5 with 2 bought leaves 3, and with 7 bought leaves 0. Raising the limit to 0 also
    // keeps the bounds of `std::clamp` in order, which it requires.
    const int allowed = std::max(limit, 0);
    return allowed - std::clamp(bought, 0, allowed);
}

std::string limitNote(const ShopDataTemplate& goods, int left) {
    // The once-only note names the total of one, even after the purchase, while the others name
    // what is left.
    if (goods.countLimit == ShopDataTemplate::kOnceOnly) return getLang("仅能购买%s次", 1);
    return getLang(goods.hasWeeklyLimit() ? "本周剩余购买%s次" : "今日剩余购买%s次", left);
}

Ware toWare(const ShopDataTemplate& goods) {
    Ware ware{.id = goods.id,
              .name = goods.name,
              .reward = goods.reward(),
              .currency = goods.costType,
              .price = ExchangeActivities::get().priceOf(goods),
              .inBatches = goods.chooseNum};
    // There is room for one note: the limit comes first, then a discount, then the number already
    // held. Without a limit `left` stays empty.
    if (const std::optional<int> limit = goods.unitLimit()) {
        ware.left = unitsLeft(*limit, Shop::get().getCountById(goods.id));
        ware.note = limitNote(goods, *ware.left);
    } else if (ware.price < goods.costValue) {
        ware.note = getLang("限时折扣，原价%d", goods.costValue);
    } else if (goods.itemType == RewardKind::Item) {
        const std::optional<Prop> held = BagData::get().getPropByIDFromComp(goods.itemId);
        ware.note = getLang("已拥有 %d", held ? held->count : 0);
    }
    const PlayerData& player = PlayerData::get();
    if (player.viplevel < goods.reqVIPLevel) ware.lock = getLang("VIP%d可购买", goods.reqVIPLevel);
    // This comes after the VIP check and overwrites its text, so a player who lacks both is told
    // about the level.
    if (player.level < goods.reqLevel) ware.lock = getLang("%d级可购买", goods.reqLevel);
    return ware;
}

}  // namespace

std::vector<Ware> waresOf(ShopType shop) {
    std::vector<Ware> wares;
    for (const ShopDataTemplate* goods : goodsOnSale(shop)) wares.push_back(toWare(*goods));
    return wares;
}

std::vector<Ware> randomShopWares() {
    std::vector<Ware> wares;
    for (const RandomShopData::Offer& offer : RandomShopData::get().getItemList()) {
        const RandomShopDataTemplate* goods = RandomShopData::getItemInfoByItemId(offer.itemid);
        // An offer without a row in the table is left out, so the list can be shorter than the
        // offers.
        if (!goods) continue;
        const int left = unitsLeft(goods->buyCount, offer.buycount);
        wares.push_back({.id = goods->id,
                         .drawn = true,
                         .name = goods->name,
                         .reward = goods->reward(),
                         .currency = goods->costType,
                         .price = goods->costValue,
                         .left = left,
                         .note = getLang(goods->IsSpecial ? "特供，剩余%d件" : "剩余%d件", left)});
    }
    return wares;
}

std::int64_t balanceOf(CostType currency) {
    const PlayerData& player = PlayerData::get();
    switch (currency) {
        // Without arena data the score is read from a default message.
        case CostType::Courage: return ArenaManage::get().ownArenaData.value_or(pb::DseArenaData{}).score();
        case CostType::Reputation: return player.reputation;
        case CostType::Prestige: return player.prestige;
        case CostType::ExpeditionMoney: return player.expeditionmoney;
        case CostType::GuildContribution: return GuildInfo::get().getSelf().guildpoint();
        case CostType::NuclearFuel: return GlobalArenaData::get().getMineNumber();
        default: return BagData::get().getObjCount({rewardKindOf(currency)});
    }
}

int mostAffordable(const Ware& ware) {
    const int allowed = std::clamp(ware.left.value_or(kLargestPurchase), 0, kLargestPurchase);
    // Free goods depend on the limit alone, and returning here keeps a price of 0 out of the
    // division below.
    if (ware.price <= 0) return allowed;
    // A balance of 950 at a price of 100 pays for 9, cut to 5 if only 5 are allowed. The clamp
    // works in 64 bits, so the cast to `int` cannot lose anything.
    return static_cast<int>(std::clamp<std::int64_t>(balanceOf(ware.currency) / ware.price, 0, allowed));
}

bool checkCanBuy(const Ware& ware) {
    // The order matters for the message: once lock and limit are ruled out, a result of 0 from
    // `mostAffordable` is put down to the balance. For diamonds the payment dialog opens in place
    // of a tip.
    if (!ware.lock.empty()) {
        showTips(ware.lock, kTipsRed);
    } else if (ware.left == 0) {
        showTips(getLang("购买次数已用完"), kTipsRed);
    } else if (mostAffordable(ware) > 0) {
        return true;
    } else if (ware.currency == CostType::Diamond) {
        showPayDlg();
    } else {
        showTips(getLang("%s不足", PropertyKey::getDropTypeStr(rewardKindOf(ware.currency))), kTipsRed);
    }
    return false;
}

void buy(const Ware& ware, int count) {
    if (!ware.drawn) return Shop::sendBuyMessage(ware.id, count);
    // The request carries only the id, so the name is stored before it is sent. The count is not
    // sent either: drawn wares are never marked `inBatches`, and their purchase popup hides the
    // count panel.
    RandomShopData::get().setNameTmp(ware.name);
    pb::DceRandomShopReqBuyItem request;
    request.set_itemid(ware.id);
    sendRequest(request);
}

}  // namespace zorvy
