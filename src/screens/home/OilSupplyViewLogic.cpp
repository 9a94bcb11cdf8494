/*
 * Shows the oil, the waits until it refills, and the price and number of purchases left today.
 * Opening draws at once from the count held so far, then requests the supply data, whose arrival
 * sets the count and redraws. A purchase reply changes no figure itself; the screen follows the
 * player and supply events.
 */
#include "screens/home/OilSupplyViewLogic.h"

#include <algorithm>

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Wallet.h"
#include "core/events/PlayerEvents.h"
#include "core/events/ShopEvents.h"
#include "engine/widgets/ProgressBar.h"
#include "model/player/OilRecoverManager.h"
#include "model/player/PlayerData.h"
#include "protocol/supply.pb.h"
#include "tables/ShopTables.h"
#include "tables/Supplies.h"
#include "tables/VipTables.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {
namespace {

void showLimitReached() {
    showTips(getLang("今日购买次数已用完，提升VIP等级可以购买更多"), kTipsRed);
}

}  // namespace

OilSupplyViewLogic::OilSupplyViewLogic() : ViewBaseLogic("supply/OilSupplyView", SECOND_LYAER) {}

void OilSupplyViewLogic::initEventListener() {
    registerEventListener<event::UserDataUpdate>([this] { refreshView(); });
    registerEventListener<event::SupplyData>([this](const event::SupplyData& supply) {
        // An event without a reply keeps the last count. With 10 price rows, a reported 12 is held
        // at 10.
        if (supply.reply) boughtToday_ = std::clamp(supply.reply->oilcount(), 0, BuyOilDataTemplate::rowCount());
        refreshView();
    });
}

void OilSupplyViewLogic::initNetListener() {
    registerNetListener(&OilSupplyViewLogic::onDseOilSupply);
}

void OilSupplyViewLogic::onOpen() {
    closeOnClick();
    onClick("btn_buy", [this] { buy(); });
    text("txt_amount").setString(fmt::format("+{}", kOilPerPurchase));
    refreshView();
    sendRequest(pb::DceSupplyData{});
}

void OilSupplyViewLogic::onRefresh() {
    const PlayerData& player = PlayerData::get();
    text("txt_oil").setString(fmt::format("{}/{}", player.oil, player.oilMax));
    node<ProgressBar>("bar_oil").setPercent(100.f * player.oil / player.oilMax);
    showWait("txt_next", OilRecoverManager::get().GetOilSingleCD());
    showWait("txt_full", static_cast<double>(OilRecoverManager::get().GetOilAllCD()));
    text("txt_left").setString(fmt::format("{}/{}", purchasesLeft(), player.vipRow().dayBuyOilCnt));
    text("txt_price").setString(std::to_string(price()));
}

void OilSupplyViewLogic::showWait(std::string_view label, double seconds) {
    // Each refresh comes through here again, so a countdown left by the previous one must go
    // before the label gets new text.
    CCX::removeAsCountdownText(text(label));
    if (seconds <= 0) return text(label).setString(getLang("已满"));
    CCX::transformAsCountdownText(text(label), seconds, "HH:mm:ss", {}, false);
}

int OilSupplyViewLogic::price() const {
    // Prices go by the purchase about to be made: after two, row 3 applies.
    return BuyOilDataTemplate::nearest(boughtToday_ + 1).costCash;
}

int OilSupplyViewLogic::purchasesLeft() const {
    // With 5 allowed and 6 bought this gives 0, not -1, which the test for zero in buy() relies
    // on.
    return std::max(PlayerData::get().vipRow().dayBuyOilCnt - boughtToday_, 0);
}

void OilSupplyViewLogic::buy() {
    if (purchasesLeft() == 0) return showLimitReached();
    if (canEnoughToPay({}, price())) sendRequest(pb::DceOilSupply{});
}

void OilSupplyViewLogic::onDseOilSupply(const pb::DseOilSupply& reply) {
    // The server has the last word even after the checks in buy().
    if (SupplyResult{reply.res()} == SupplyResult::ShortOfDiamonds) return showPayDlg();
    if (SupplyResult{reply.res()} != SupplyResult::Done) return showLimitReached();
    postEvent(event::OilSupplyNormal{});
    showTips(getLang("获得%s原油", kOilPerPurchase));
}

}  // namespace zorvy
