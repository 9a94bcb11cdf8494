/*
 * Keeps the client's picture of what the player has bought and recruited, and answers from it what
 * may still be bought, at what limit and when a recruit is free. Setup goes to ShopData, whose
 * listeners bring the server's replies back through the setters and handlers here. The purchase
 * record is the source; the set of goods bought once and the map of counts are lookups rebuilt
 * from it, so a change to the record must be followed by readRecord. The limit checks read local
 * state and send nothing.
 */
#include "model/player/Shop.h"

#include <algorithm>

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Time.h"
#include "core/Utils.h"
#include "core/events/GuildEvents.h"
#include "core/events/ShopEvents.h"
#include "model/activity/ExchangeActivities.h"
#include "model/arena/ArenaManage.h"
#include "model/player/BagData.h"
#include "model/player/Lookup.h"
#include "model/player/PlayerData.h"
#include "model/player/ShopData.h"
#include "routes/Router.h"
#include "tables/CaptainTables.h"
#include "tables/VipTables.h"

namespace zorvy {
namespace {

constexpr int kJuniorAgentOrder = 1002;
constexpr int kAceAgentOrder = 1005;

/// Arena_error_ codes.
enum ArenaRefusal : int { kArenaBuys = 0, kArenaLevel = 1, kArenaRank = 2, kArenaSoldOut = 3, kArenaCourage = 4 };

}  // namespace

std::optional<SelectType> selectTypeOf(ShopType shop) {
    switch (shop) {
        case ShopType::Guild: return SelectType::GuildShop;
        case ShopType::Arena: return SelectType::ArenaShop;
        case ShopType::CampWar: return SelectType::CampWarShop;
        case ShopType::GuildWar: return SelectType::PrestigeShop;
        case ShopType::GlobalArena: return SelectType::GlobalArena_Mine;
        default: return std::nullopt;
    }
}

void Shop::init() {
    ShopData::get().init();
}

void Shop::OpenShop(route::Shop::Page page) {
    open(route::Shop{page});
}

void Shop::openSelectView(int agent) {
    open(route::AgentSelect{agent});
}

// Sends the request without checking or counting anything; the counts change when handleBuy
// receives a successful reply.
void Shop::sendBuyMessage(int goodsId, int count) {
    pb::DceBuy request;
    request.set_id(goodsId);
    request.set_count(count);
    sendRequest(request);
}

int Shop::getShopItemCount(int itemId) const {
    return BagData::get().getPropCountByID(itemId);
}

bool Shop::holdsAgentOrder() const {
    // An ace order counts at any level, a junior one only below level 60: at 59 a single junior
    // order is enough, at 60 it no longer is.
    return getShopItemCount(kAceAgentOrder) > 0 ||
           (getShopItemCount(kJuniorAgentOrder) > 0 && PlayerData::get().level < _tipsLimitLevel);
}

std::int64_t Shop::getLastRecuritFreeTime(int recruitId) const {
    const CaptainRecruitDataTemplate* row = CaptainRecruitDataTemplate::find(recruitId);
    // Callers read 0 or less as free, so an unknown id or a kind without free recruits must answer
    // with something positive.
    if (!row || row->freeCount <= 0 || row->cd < 0) return 1;
    const auto& lastTimes = recruitState_.lasttimelist();
    // Recruit ids start at 1 and the list at 0. A missing entry or a zero time means that no free
    // recruit was made, so one is free now. With a last time of 1000 and a cooldown of 600, the
    // answer is 100 at time 1500 and -100 at 1700.
    const std::int64_t last = recruitId <= lastTimes.size() ? lastTimes[recruitId - 1] : 0;
    return last == 0 ? 0 : last + row->cd - Time::getTime();
}

Shop::RecruitDiscounts Shop::getCaptainRecuritCanSale() const {
    const VipTemplate* vip = VipTemplate::find(PlayerData::get().viplevel);
    if (!vip || !vip->captionFirstDiscount) return {};
    const auto& usedToday = recruitState_.vipchargedaylist();
    // The list may be shorter than the id; a recruit without an entry counts as not yet discounted
    // today.
    const auto unused = [&usedToday](int recruitId) {
        return recruitId > usedToday.size() || !usedToday[recruitId - 1];
    };
    return {.middle = unused(2), .senior = unused(3)};
}

bool Shop::getIsFirstSeniorOnce() const {
    constexpr int kSenior = 3;
    const auto& paid = recruitState_.ischargedlist();
    return paid.size() < kSenior || !paid[kSenior - 1];
}

int Shop::getCountById(int goodsId) const {
    const auto found = boughtCounts_.find(goodsId);
    return found == boughtCounts_.end() ? 0 : found->second;
}

std::optional<int> Shop::remainingOf(const ShopDataTemplate& goods) const {
    // Goods sold once are kept apart from the counted ones.
    if (goods.countLimit == ShopDataTemplate::kOnceOnly) return hasOnceById(goods.id) ? 0 : 1;
    const std::optional<int> limit = goods.unitLimit();
    if (!limit) return std::nullopt;
    // The count is held between 0 and the limit so that the rest is never negative: 7 counted
    // against a limit of 5 leaves 0.
    return *limit - std::clamp(getCountById(goods.id), 0, *limit);
}

DropInfo Shop::getShopItemInfo(const ShopDataTemplate& goods) {
    return BagData::getDropInfo(goods.reward());
}

int Shop::timesExchanged(SelectType type, int id) {
    const ExchangeActivities& exchanges = ExchangeActivities::get();
    switch (type) {
        case SelectType::SuperExchange: return exchanges.GetExchangeTimesByID(id);
        case SelectType::BoxExchange: return exchanges.getBoxExchangeTimes(id);
        case SelectType::CaptainExchange: return exchanges.GetCaptainExchangeTimesByID(id);
        case SelectType::RechargeExchange: return exchanges.GetRechargeExchangeTimesByID(id);
        default: return 0;
    }
}

int Shop::checkBuyLimit(const SelectOffer& offer, int wanted, SelectType type) const {
    const auto atLeastOne = [wanted](std::int64_t left) {
        // With 3 left, a wish for 10 becomes 3 and a wish for 0 becomes 1. With nothing left the
        // answer is still 1, so this quantity does not tell that goods are sold out; remainingOf
        // does.
        return static_cast<int>(std::clamp<std::int64_t>(wanted, 1, std::max<std::int64_t>(1, left)));
    };
    if (const auto* points = std::get_if<PointsOffer>(&offer)) {
        if (points->timeslimit <= 0) return wanted;
        return atLeastOne(std::int64_t{points->timeslimit} - timesExchanged(type, points->id));
    }
    if (const auto* goods = std::get_if<const ShopDataTemplate*>(&offer); goods && *goods) {
        if (const std::optional<int> left = remainingOf(**goods)) return atLeastOne(*left);
    }
    // Offers without a limit, and treasure offers, get the wanted number back unchanged.
    return wanted;
}

// The checks run in the order level, rank, stock, price, and the first that fails decides the
// code.
int Shop::handleArenaBuy(const ShopDataTemplate& goods, int count) const {
    const std::optional<pb::DseArenaData>& arena = ArenaManage::get().ownArenaData;
    if (goods.reqLevel > PlayerData::get().level) return kArenaLevel;
    // A smaller rank is better: for a required 50, rank 50 passes and 51 does not. Missing arena
    // data or a rank of 0 counts as unranked.
    if (goods.reqArenaRank > 0 && (!arena || arena->rank() <= 0 || arena->rank() > goods.reqArenaRank)) {
        return kArenaRank;
    }
    if (const std::optional<int> left = remainingOf(goods); left && *left <= 0) return kArenaSoldOut;
    // Held in 64 bits so that the product with the count is not computed as an int.
    const std::int64_t price = ExchangeActivities::get().priceOf(goods);
    if (count < 1 || price * count > (arena ? arena->score() : 0)) return kArenaCourage;
    return kArenaBuys;
}

bool Shop::checkCampWar(const ShopDataTemplate& goods, int count) const {
    const std::int64_t price = ExchangeActivities::get().priceOf(goods);
    if (goods.reqLevel > PlayerData::get().level) {
        showTips(getLang("buy_error_2"), kTipsRed);
    } else if (const std::optional<int> left = remainingOf(goods); left && *left <= 0) {
        showTips(getLang("Arena_error_3"), kTipsRed);
    } else if (count < 1 || price * count > PlayerData::get().reputation) {
        showTips(getLang("声望不足"), kTipsRed);
    } else {
        return true;
    }
    return false;
}

void Shop::setShopData(const pb::ShopData& record) {
    record_ = record;
    // The lookups are rebuilt before the event, so that a page redrawing on it reads the new
    // counts.
    readRecord();
    postEvent(event::Guild_Shop_Update{});
}

void Shop::readRecord() {
    boughtOnce_ = std::set<int>(record_.oncebuyid().begin(), record_.oncebuyid().end());
    // Without this, goods absent from the new record would keep their old counts.
    boughtCounts_.clear();
    for (const pb::ShopBuyData& bought : record_.todaybuylist()) boughtCounts_[bought.id()] = bought.count();
    // Daily and weekly counts share one map, and the weekly list is read last: an id in both, with
    // 2 today and 5 this week, ends at 5.
    for (const pb::ShopBuyData& bought : record_.weeklybuylist()) boughtCounts_[bought.id()] = bought.count();
}

// The server sends its record again only when asked, so the purchase is counted here as the server counts it, and the
// next record replaces the count.
void Shop::countPurchase(int goodsId, int count) {
    const ShopDataTemplate* goods = ShopDataTemplate::find(goodsId);
    if (!goods || count < 1 || !goods->unitLimit()) return;
    if (goods->countLimit == ShopDataTemplate::kOnceOnly) {
        // The id is added once, however often the purchase is reported.
        if (!hasOnceById(goodsId)) record_.add_oncebuyid(goodsId);
    } else {
        auto& counters = goods->hasWeeklyLimit() ? *record_.mutable_weeklybuylist() : *record_.mutable_todaybuylist();
        const auto found = std::ranges::find(counters, goodsId, &pb::ShopBuyData::id);
        // A new counter starts at 0, so the first purchase of 3 units leaves it at 3.
        pb::ShopBuyData& counter = found == counters.end() ? *counters.Add() : *found;
        counter.set_id(goodsId);
        // Added as double, because the sum of two ints could overflow before it is brought back to
        // an int.
        counter.set_count(saturate(static_cast<double>(counter.count()) + count));
    }
    readRecord();
}

void Shop::handleBuy(const pb::DseBuy& reply) {
    if (reply.res() != 0) {
        // Codes outside this list yield an empty key, which falls back to the general failure
        // text.
        const std::string_view key =
            nameOf(reply.res(), {{2, "等级不足"}, {3, "VIP等级不足"}, {4, "购买次数已用完"}, {5, "货币不足"}});
        return showTips(getLang(key.empty() ? "购买失败" : key), kTipsRed);
    }
    showTips(getLang("购买成功"));
    // Counted before the picker closes and the events go out, so whatever they trigger sees the
    // reduced remainder.
    countPurchase(reply.id(), reply.count());
    // The callback is taken out before it runs, so it runs at most once and may itself set a new
    // one. A refused purchase returns earlier and leaves the picker open.
    if (const auto closePicker = std::exchange(_buyAlertLogic, nullptr)) closePicker();
    const ShopDataTemplate* goods = ShopDataTemplate::find(reply.id());
    if (goods && goods->shopType == ShopType::Guild) postEvent(event::Guild_Shop_Update{});
    postEvent(event::Shop_BuySuccess{reply.id()});
}

void Shop::handleBuyItem(const pb::DseBuyEngineerItem& reply) {
    if (reply.res() != 0) return showTips(getLang("购买失败"), kTipsRed);
    postEvent(event::Shop_Update_Buy{});
}

void Shop::handleData(const pb::DseEngineer& reply) {
    // Success passes the whole reply to the signal's listeners and shows no text here.
    if (reply.res() == 0) return agentReturned.emit(reply);
    const std::string_view key = nameOf(reply.res(), {{2, "特工令不足"}, {3, "坦克数量已达上限"}});
    showTips(getLang(key.empty() ? "派遣失败" : key), kTipsRed);
}

}  // namespace zorvy
