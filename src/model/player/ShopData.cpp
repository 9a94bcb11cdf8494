#include "model/player/ShopData.h"

#include "core/Scheduler.h"
#include "core/events/CaptainEvents.h"
#include "core/events/ShopEvents.h"
#include "model/player/AreaLinks.h"
#include "model/player/Shop.h"
#include "net/MessageCache.h"
#include "protocol/captain.pb.h"
#include "protocol/shop.pb.h"
#include "routes/OpenIfBuilt.h"

namespace zorvy {
namespace {

/// How long an open reveal stays empty between two recruits.
constexpr double kRefillSeconds = 0.2;

void reveal(const route::RecruitResult& result) {
    Shop& shop = Shop::get();
    if (shop._bRecuritView) {
        shop._bRecuritView->clear();
        const auto refill = [result] {
            if (RecruitReveal* stillOpen = Shop::get()._bRecuritView) stillOpen->updateInfo(result);
        };
        Scheduler::get().scheduleOnce(refill, kRefillSeconds);
    } else if (result.idlist.size() == 1 || result.idlist.size() == 10) {
        openIfBuilt(result);
    }
    if (shop._bRecuritView) shop._bRecuritView->playAudio();
}

}  // namespace

void ShopData::init() {
    registerNetListener(&ShopData::onDseEngineer);
    registerNetListener(&ShopData::onDseShopData);
    registerNetListener(&ShopData::onDseRecruitCaptain);
    registerNetListener<pb::DseEngineerData>([](const pb::DseEngineerData& state) { Shop::get().setCDTime(state); });
    registerNetListener(&ShopData::onDseBuy);
    registerNetListener<pb::DseBuyEngineerItem>(
        [](const pb::DseBuyEngineerItem& reply) { Shop::get().handleBuyItem(reply); });
    registerNetListener<pb::DseRecruitCaptainData>(
        [](const pb::DseRecruitCaptainData& state) { Shop::get().setCaptainRecuritInfo(state); });
}

void ShopData::onDseEngineer(const pb::DseEngineer& reply) {
    // The grade, payment and count are the request's: a reply that leaves one out is about the dispatch sent.
    pb::DseEngineer draw = reply;
    if (!draw.has_id() && asked_.has_id()) draw.set_id(asked_.id());
    if (!draw.has_mode() && asked_.has_mode()) draw.set_mode(asked_.mode());
    if (!draw.has_tencount() && asked_.tencount()) draw.set_tencount(true);
    lastDraw_ = draw;
    Shop::get().handleData(draw);
}

void ShopData::onDseShopData(const pb::DseShopData& record) {
    Shop::get().setShopData(record.shopdata());
    postEvent(event::ShopDataPkg_Update{});
}

void ShopData::onDseBuy(const pb::DseBuy& reply) {
    Shop::get().handleBuy(reply);
    // A screen that asks for the record as it opens is answered from the copy of the last one, which must count this
    // purchase too.
    MessageCache& cache = MessageCache::get();
    if (reply.res() != 0 || !cache.stored(pb::ID_DseShopData)) return;
    pb::DseShopData record;
    *record.mutable_shopdata() = Shop::get().shopRecord();
    cache.cacheMsg(pb::ID_DseShopData, record);
}

void ShopData::onDseRecruitCaptain(const pb::DseRecruitCaptain& reply) {
    // Any refusal releases the open reveal, which locked itself for this request.
    if (reply.res() != 0) return postEvent(event::CaptainRecruitUnLock{});
    if (reply.idlist().empty() || reply.ispiecelist().empty()) return;

    postEvent(event::refreshCaptainInfo{});
    ActivityLink::get().ShowCaptainFlashCardTips(FleetLink::get().recruitType());

    route::RecruitResult result;
    result.idlist.assign(reply.idlist().begin(), reply.idlist().end());
    result.ispiecelist.assign(reply.ispiecelist().begin(), reply.ispiecelist().end());
    result.ispiecelist.resize(result.idlist.size());
    reveal(result);
}

}  // namespace zorvy
