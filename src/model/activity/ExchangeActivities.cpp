/*
 * Holds the points and exchange counts of four exchanges, the limited shop's data and the goods
 * and factors of the shop sale. Data messages overwrite the state and post an event; successful
 * replies only close the quantity picker or show a toast, so new scores and counts come with the
 * next data message. The sale is read from its switch by saveShopSaleData, which must have run
 * before checkShopSale, priceOf or getShopSaleData can find any goods.
 */
#include "model/activity/ExchangeActivities.h"

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Utils.h"
#include "model/activity/LimitActivityData.h"
#include "model/activity/LimitActivityManager.h"
#include "model/activity/Replies.h"
#include "protocol/activity_recharge.pb.h"
#include "protocol/captain.pb.h"

namespace zorvy {
namespace {

/// The four exchanges' messages have the same fields.
template <class Data>
ExchangeActivities::Exchange toExchange(const Data& data) {
    ExchangeActivities::Exchange exchange{data.score(), {}};
    // Ids and counts are parallel lists. The shorter one sets the end, so an id without a count is
    // dropped, and for a repeated id emplace keeps the first count.
    for (int i = 0; i < std::min(data.exchangeids_size(), data.exchangetimes_size()); ++i) {
        exchange.times.emplace(data.exchangeids(i), data.exchangetimes(i));
    }
    return exchange;
}

}  // namespace

int ExchangeActivities::Exchange::timesOf(int id) const {
    const auto found = times.find(id);
    // A row that the server did not list counts as never exchanged.
    return found == times.end() ? 0 : found->second;
}

void ExchangeActivities::init() {
    registerNetListener<pb::DseSuperExchangeData>([this](const pb::DseSuperExchangeData& data) {
        _superExhangeData = toExchange(data);
        postEvent(event::LimitActivity_SuperExchangeUpdate{});
    });
    registerNetListener<pb::DseCaptainExchangeData>([this](const pb::DseCaptainExchangeData& data) {
        _captainExhangeData = toExchange(data);
        postEvent(event::LACaptainExchangeUpdate{});
    });
    registerNetListener<pb::DseBoxExchangeData>([this](const pb::DseBoxExchangeData& data) {
        _boxExchangeData = toExchange(data);
        postEvent(event::LA_BoxExchangeData{});
    });
    registerNetListener<pb::DseDailyRechargeExchangeData>([this](const pb::DseDailyRechargeExchangeData& data) {
        _limitChargeGiftScoreCaptain = toExchange(data);
        postEvent(event::UpdataScoreChargeData{});
    });

    // One generic lambda serves two reply types, which share their refusal texts. The box exchange
    // needs its own listener because its result is read from `res`.
    const auto onRecruitExchange = [this](const auto& reply) {
        if (succeeded(reply, {"无效", "兑换次数达到上限", "积分不足", "活动关闭", "网络错误", "等级不足"}))
            onExchanged();
    };
    registerNetListener<pb::DseSuperExchange>(onRecruitExchange);
    registerNetListener<pb::DseCaptainExchange>(onRecruitExchange);
    registerNetListener<pb::DseBoxExchange>([this](const pb::DseBoxExchange& reply) {
        if (!refused(reply.res(), {"非法id", "兑换次数达到上限", "积分不足", "活动关闭"})) onExchanged();
    });
    registerNetListener<pb::DseDailyRechargeExchange>([this](const pb::DseDailyRechargeExchange& reply) {
        if (succeeded(reply, {"无效", "兑换次数达到上限", "积分不足", "活动关闭", "网络错误"})) onExchanged();
    });

    registerNetListener<pb::DseLimitShopData>([this](const pb::DseLimitShopData& data) {
        _LimitShopData = data;
        announceWithDots(event::Limit_Shop_Update{});
    });
    registerNetListener<pb::DseBuyLimitShop>([](const pb::DseBuyLimitShop& reply) {
        if (succeeded(reply, {"活动已结束", "已经兑换", "刷新失败", "钻石不足"})) showTips(getLang("购买成功"));
    });
}

void ExchangeActivities::onExchanged() {
    // The callback is taken out before it is called, so a second reply cannot close the same
    // picker again, and a callback set during the call is not lost.
    if (const auto closePicker = std::exchange(_buyViewLogic, nullptr)) closePicker();
    showTips(getLang("兑换成功"));
}

void ExchangeActivities::requestBaseScoreData() {
    sendRequest(pb::DceDailyRechargeExchangeData{});
}

void ExchangeActivities::saveShopSaleData() {
    const pb::FuncSwitchData* sale = LimitActivityData::get().GetLimitActivityDataByID(ActivityType::TYPE_SHOP_SALE);
    // Without an open switch the former sale stays in the fields; the running test in
    // checkShopSale is what keeps it from changing prices.
    if (!sale) return;
    // The group of goods, the factor charged and the factor shown.
    const std::vector<int> fields = LimitActivityData::turnStrToTabel(sale->para());
    // Fields of 7, 8000, 5000 mean goods group 7, charged at 80% and shown as 50%. A missing
    // factor means full price.
    _shopSale = fields.size() > 1 ? fields[1] : kFullPrice;
    _shopSaleShow = fields.size() > 2 ? fields[2] : kFullPrice;
    _shopSaleType = ShopType::None;
    _shopSaleData.clear();
    if (fields.empty()) return;
    for (const ShopdiscountTemplate* row : ShopdiscountTemplate::where(&ShopdiscountTemplate::item_group, fields[0])) {
        // The sale has a single shop type, so the last row of the group decides it for all the
        // goods collected here.
        _shopSaleType = row->shopType;
        _shopSaleData.insert(row->item);
    }
}

bool ExchangeActivities::checkShopSale(ShopType shop, int goodsId) const {
    // The shop is compared as well as the id, so goods on sale in one shop do not make the same id
    // cheaper in another.
    return shop == _shopSaleType && _shopSaleData.contains(goodsId) &&
           LimitActivityManager::get().isRunning(ActivityType::TYPE_SHOP_SALE);
}

int ExchangeActivities::priceOf(const ShopDataTemplate& goods) const {
    if (!checkShopSale(goods.shopType, goods.id)) return goods.costValue;
    // A price of 250 at a factor of 8000 becomes 250 * 8000 / 10000 = 200. The clamp comes before
    // the cast, so a result beyond int cannot wrap and a negative one becomes 0.
    return static_cast<int>(std::clamp<std::int64_t>(mulDiv(goods.costValue, _shopSale, kFullPrice), 0, INT_MAX));
}

std::vector<const ShopDataTemplate*> ExchangeActivities::getShopSaleData() const {
    std::vector<const ShopDataTemplate*> rows;
    // The set yields ascending ids without duplicates. Ids that the shop's table lacks are
    // skipped, so the result holds no null and may be shorter than the set; whether the sale is
    // running is not checked.
    for (const int id : _shopSaleData) {
        if (const ShopDataTemplate* goods = ShopDataTemplate::find(id)) rows.push_back(goods);
    }
    return rows;
}

}  // namespace zorvy
