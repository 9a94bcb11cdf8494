#include "model/player/Shop.h"

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Time.h"
#include "core/events/ShopEvents.h"
#include "model/player/BagData.h"
#include "model/player/Lookup.h"
#include "model/player/PlayerData.h"
#include "model/player/ShopData.h"
#include "protocol/shop.pb.h"
#include "tables/CaptainTables.h"
#include "tables/VipTables.h"
#include "routes/Router.h"

namespace zorvy {
namespace {

constexpr int kJuniorAgentOrder = 1002;
constexpr int kAceAgentOrder = 1005;

}  // namespace

void Shop::init() {
    ShopData::get().init();
}

void Shop::OpenShop(route::Shop::Page page) {
    open(route::Shop{page});
}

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
    return getShopItemCount(kAceAgentOrder) > 0 ||
           (getShopItemCount(kJuniorAgentOrder) > 0 && PlayerData::get().level < _tipsLimitLevel);
}

std::int64_t Shop::getLastRecuritFreeTime(int recruitId) const {
    const CaptainRecruitDataTemplate* row = CaptainRecruitDataTemplate::find(recruitId);
    if (!row || row->freeCount <= 0 || row->cd < 0) return 1;
    const auto& lastTimes = recruitState_.lasttimelist();
    const std::int64_t last = recruitId <= lastTimes.size() ? lastTimes[recruitId - 1] : 0;
    return last == 0 ? 0 : last + row->cd - Time::getTime();
}

Shop::RecruitDiscounts Shop::getCaptainRecuritCanSale() const {
    const VipTemplate* vip = VipTemplate::find(PlayerData::get().viplevel);
    if (!vip || !vip->captionFirstDiscount) return {};
    const auto& usedToday = recruitState_.vipchargedaylist();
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

void Shop::setShopData(const pb::ShopData& record) {
    boughtOnce_ = std::set<int>(record.oncebuyid().begin(), record.oncebuyid().end());
    boughtCounts_.clear();
    for (const pb::ShopBuyData& bought : record.todaybuylist()) boughtCounts_[bought.id()] = bought.count();
    for (const pb::ShopBuyData& bought : record.weeklybuylist()) boughtCounts_[bought.id()] = bought.count();
}

void Shop::handleBuy(const pb::DseBuy& reply) {
    if (reply.res() != 0) {
        const std::string_view key =
            nameOf(reply.res(), {{2, "等级不足"}, {3, "VIP等级不足"}, {4, "购买次数已用完"}, {5, "货币不足"}});
        return showTips(getLang(key.empty() ? "购买失败" : key), kTipsRed);
    }
    showTips(getLang("购买成功"));
    postEvent(event::Shop_BuySuccess{reply.id()});
}

void Shop::handleBuyItem(const pb::DseBuyEngineerItem& reply) {
    if (reply.res() != 0) return showTips(getLang("购买失败"), kTipsRed);
    postEvent(event::Shop_Update_Buy{});
}

void Shop::handleData(const pb::DseEngineer& reply) {
    if (reply.res() == 0) return agentReturned.emit(reply);
    const std::string_view key = nameOf(reply.res(), {{2, "特工令不足"}, {3, "坦克数量已达上限"}});
    showTips(getLang(key.empty() ? "派遣失败" : key), kTipsRed);
}

}  // namespace zorvy
