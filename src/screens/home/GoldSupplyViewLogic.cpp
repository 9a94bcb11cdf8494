/*
 * Shows the free charges and the diamond price of a gold supply, requests either kind and reports
 * what the reply brought. Opening draws at once with the count it has and asks the server for the
 * supply data, which comes back as an event and redraws. request() notes the player's gold and the
 * kind before it sends, and onDseGoldSupply relies on both.
 */
#include "screens/home/GoldSupplyViewLogic.h"

#include <cmath>

#include "core/AudioManager.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Utils.h"
#include "core/Wallet.h"
#include "core/events/GuideEvents.h"
#include "core/events/ShopEvents.h"
#include "model/fleet/TalentData.h"
#include "model/player/PlayerData.h"
#include "model/player/Timekeeping.h"
#include "protocol/supply.pb.h"
#include "tables/PlayerTables.h"
#include "tables/ShopTables.h"
#include "ui/toolkit/CCX.h"
#include "ui/toolkit/GuideSteps.h"

namespace zorvy {
namespace {

constexpr int kGuideStep = 60;

std::int64_t goldPerSupply() {
    const PlayerData& player = PlayerData::get();
    // The bonuses are added, not multiplied: a base of 1000 with 0.1 and 0.05 gives 1150.
    const double rate = 1 + player.militaryGoldAdded + TalentData::get().getTalentGoldAdd();
    return std::llround(player.levelRow().goldsupply * rate);
}

}  // namespace

GoldSupplyViewLogic::GoldSupplyViewLogic() : ViewBaseLogic("supply/GoldSupplyView", SECOND_LYAER) {}

void GoldSupplyViewLogic::initEventListener() {
    registerEventListener<event::SupplyData>([this](const event::SupplyData& supply) {
        // An event without a reply keeps the count and only redraws.
        if (supply.reply) boughtToday_ = supply.reply->cashgoldcount();
        refreshView();
    });
}

void GoldSupplyViewLogic::initNetListener() {
    registerNetListener(&GoldSupplyViewLogic::onDseGoldSupply);
}

void GoldSupplyViewLogic::onOpen() {
    closeOnClick();
    onClick("btn_free", [this] {
        postEvent(event::Guide_Exit{});
        request(GoldSupplyKind::Free);
    });
    onClick("btn_buy", [this] {
        if (canEnoughToPay({}, price())) request(GoldSupplyKind::Paid);
    });
    refreshView();
    sendRequest(pb::DceSupplyData{});
}

void GoldSupplyViewLogic::openActionListener() {
    locateGuideSteps({kGuideStep}, node("btn_free"));
    postEvent(event::Guide_Wanna{{kGuideStep}});
}

void GoldSupplyViewLogic::onRefresh() {
    const Timekeeping& timers = Timekeeping::get();
    const std::string amount = formatNum(goldPerSupply());
    text("txt_free_gold").setString(amount);
    text("txt_paid_gold").setString(amount);
    text("txt_charges").setString(fmt::format("{}/{}", timers.charges(), Timekeeping::kFullCharges));
    text("txt_bought").setString(std::to_string(boughtToday_));
    text("txt_price").setString(std::to_string(price()));
    button("btn_free").setEnabled(timers.charges() > 0);

    Label& countdown = text("txt_next");
    // A countdown from an earlier refresh has to let go of the label before it gets the full text
    // or a new countdown.
    CCX::removeAsCountdownText(countdown);
    if (timers.charges() >= Timekeeping::kFullCharges) return countdown.setString(getLang("已满"));
    // Taking one off before the remainder and adding it after keeps a whole period from reading as
    // zero. If a charge took 600 seconds, a total of 1200 would give 600 and 1201 would give 1.
    const std::int64_t wait = (timers.getTotalTime() - 1) % Timekeeping::_nCDSupple + 1;
    CCX::transformAsCountdownText(countdown, static_cast<double>(wait), "HH:mm:ss");
}

int GoldSupplyViewLogic::price() const {
    // This is the price of the next purchase, hence the one added. The sum is made as a double and
    // then saturated, so the largest count cannot overflow.
    return GoldSupplyDataTemplate::nearest(saturate(boughtToday_ + 1.0)).cash;
}

void GoldSupplyViewLogic::request(GoldSupplyKind kind) {
    // This must be read before sending, since the gain is the difference from it once the reply is
    // in.
    goldBefore_ = PlayerData::get().gold;
    asked_ = kind;
    pb::DceGoldSupply supply;
    supply.set_type(static_cast<int>(kind));
    supply.set_count(1);
    sendRequest(supply);
}

void GoldSupplyViewLogic::onDseGoldSupply(const pb::DseGoldSupply& reply) {
    if (SupplyResult{reply.result()} == SupplyResult::ShortOfDiamonds) return showPayDlg();
    // Every other failure gets the tip about missing charges.
    if (SupplyResult{reply.result()} != SupplyResult::Done) return showTips(getLang("补给次数不足"), kTipsRed);

    postEvent(event::GoldSupplyNormal{reply.has_type() ? reply.type() : static_cast<int>(asked_)});
    AudioManager::get().play(ResConfig::AUDIO_BOX_OPEN);
    // The player's record comes before the reply, with every bonus counted.
    const auto gained = saturate<std::int64_t>(static_cast<double>(PlayerData::get().gold) - goldBefore_);
    // If gold was spent meanwhile the difference may be zero or negative, and the tip then names
    // no amount.
    showTips(gained > 0 ? getLang("获得%s金币", formatNum(gained)) : getLang("补给成功"));
    // Each request asks for one supply, so only the first multiplier is read; without one it
    // counts as 1 and no word flies.
    const int multiplier = reply.times().empty() ? 1 : reply.times(0);
    if (multiplier > 1) flyWord(getLang("%s倍暴击！", multiplier));
}

}  // namespace zorvy
