/*
 * Fills the page from two sources: the product table, read once while opening, and the player's
 * points, which arrive later through events. Opening sends the requests, and each answering event
 * redraws the three point labels from the shared GuildRedPacketData. Those labels hold their own
 * format patterns, so the patterns are saved while opening, before a redraw can replace them. A
 * one-second timer closes the page when the activity runs out.
 */
#include "screens/events/LA_GuildRedPacketActivityViewLogic.h"

#include <fmt/format.h>

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/events/GuildEvents.h"
#include "core/events/MenuEvents.h"
#include "model/activity/ActivityType.h"
#include "model/activity/LimitActivityData.h"
#include "model/activity/LimitActivityManager.h"
#include "model/guild/GuildRedPacketData.h"
#include "model/player/PlayerData.h"
#include "routes/GuildRoutes.h"
#include "routes/Router.h"
#include "screens/events/EventParts.h"
#include "tables/ProductTables.h"

namespace zorvy {
namespace {

// Product ids run from 1 to this number, and each needs a label named Text_des_ plus its id.
constexpr int kProducts = 8;
/// The second monthly pack, sold only while its own switch is open.
constexpr int kSecondMonthlyPack = 8;
constexpr int kSecondMonthlyPackSwitch = 50;
constexpr int kSendingTab = 2;

}  // namespace

LA_GuildRedPacketActivityViewLogic::LA_GuildRedPacketActivityViewLogic()
    : ViewBaseLogic("events/LimitActivity_GuildpacketView", BASE_II_LYAER) {}

void LA_GuildRedPacketActivityViewLogic::initEventListener() {
    registerEventListener<event::guildRedPacketPointsUpdate>([this] {
        pointsArrived_ = true;
        refreshPoints();
    });
    // Leaves pointsArrived_ alone: this event does not prove that the points themselves have come.
    registerEventListener<event::GuildRedPacketUpdate>([this] { refreshPoints(); });
}

void LA_GuildRedPacketActivityViewLogic::onOpen() {
    GuildRedPacketData::reqReturnData();
    if (PlayerData::get().HasGuild()) {
        GuildRedPacketData::reqSendData();
        GuildRedPacketData::reqDailyData();
        GuildRedPacketData::reqRobData();
    }
    closeOnClick("Button_2");
    onClick("Button_1", [] { postEvent(event::MenuOpt_BackHome{}); });
    onClick("Button_charge", [] { postEvent(event::MenuOpt_OpenView{.name = MenuView::pay}); });
    onClick("Button_guildpacket", [] {
        if (!PlayerData::get().HasGuild()) return showTips(getLang("没有加入军团"));
        open(route::GuildRedPacket{kSendingTab});
    });
    showProducts();
    capFormat_ = text("Text_des").getString();
    obtainedFormat_ = text("Text_max").getString();
    ownedFormat_ = text("Text_own").getString();
    showSwitchPeriod(text("Text_time"), ActivityType::TYPE_GUILDREDPACKET);

    // Zero seconds left already counts as over. The check runs once before the timer exists, so an
    // expired activity closes at once.
    auto over = [] { return LimitActivityManager::get().GetLaCDByID(ActivityType::TYPE_GUILDREDPACKET) <= 0; };
    if (over()) return closeView();
    countdown_ = every(1, [this, over] {
        if (!over()) return;
        unschedule(countdown_);
        closeView();
    });
}

void LA_GuildRedPacketActivityViewLogic::showProducts() {
    const bool secondPackOnSale = LimitActivityData::get().GetLimitActivityDataByGroup(kSecondMonthlyPackSwitch);
    for (int id = 1; id <= kProducts; ++id) {
        Label& line = text(fmt::format("Text_des_{}", id));
        const CashDataTemplate* product = CashDataTemplate::find(id);
        const bool shown = product && !product->name.empty() && (id != kSecondMonthlyPack || secondPackOnSale);
        line.setVisible(shown);
        // The label's own text is the pattern and is overwritten here, so this can run just once
        // for each opening.
        if (shown) line.setString(formatLang(line.getString(), product->name, product->activityRedbag));
    }
}

void LA_GuildRedPacketActivityViewLogic::refreshPoints() {
    const pb::DseRedPacketReturnData& points = GuildRedPacketData::get()._redPacketReturnData;
    // A message without any set field has zero bytes. Until the points event has come, that means
    // no data and the labels stay untouched; afterwards it means real zeros, which are shown.
    if (!pointsArrived_ && points.ByteSizeLong() == 0) return;
    text("Text_des").setString(formatLang(capFormat_, points.maxobtain()));
    // With 30 obtained of 100, the pattern receives "30/100".
    text("Text_max")
        .setString(formatLang(obtainedFormat_, fmt::format("{}/{}", points.curobtain(), points.maxobtain())));
    text("Text_own").setString(formatLang(ownedFormat_, points.curown()));
}

}  // namespace zorvy
