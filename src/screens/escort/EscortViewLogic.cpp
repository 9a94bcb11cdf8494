/*
 * Draws the escort screen: the player's own run or the ship on offer, and a list of other players'
 * runs that can be robbed. Replies from the server store a counter or an offer, and showOwn
 * redraws from EscortData together with the two counters kept here. onOpen has to build the list
 * before it asks for the runs, since the reply fills that list. A tick each second rewrites the
 * remaining time and swaps the panels when the run ends, without waiting for a message.
 */
#include "screens/escort/EscortViewLogic.h"

#include <fmt/format.h>

#include "components/frame/BaseInfoHelper.h"
#include "components/items/Comp_ItemIconNode.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Time.h"
#include "core/Utils.h"
#include "core/Wallet.h"
#include "core/events/BattleEvents.h"
#include "core/events/EscortEvents.h"
#include "model/arena/EscortData.h"
#include "model/arena/MineData.h"
#include "model/guild/GuildInfo.h"
#include "model/player/MailData.h"
#include "model/player/PlayerData.h"
#include "model/player/PropertyKey.h"
#include "net/NetMessageSystem.h"
#include "protocol/mail.pb.h"
#include "routes/ArenaRoutes.h"
#include "routes/OpenIfBuilt.h"
#include "screens/escort/EscortBattleLog.h"
#include "tables/ConvoyTables.h"
#include "tables/SettingTables.h"

namespace zorvy {
namespace {

// Rows of GlobalConfTemplate.
constexpr int kEscortsADay = 25;
constexpr int kRobberiesADay = 26;
constexpr int kRerollPrice = 29;
constexpr int kOpenLevel = 30;
constexpr int kEscortRunning = 1;

// A row missing from the table gives the caller's fallback, so limits and prices have a value even
// without the table entry.
int setting(int row, int fallback) {
    const GlobalConfTemplate* found = GlobalConfTemplate::find(row);
    return found ? found->num : fallback;
}

/// A time from the server may lie anywhere; what is left is held between none and a hundred days.
std::string timeLeft(std::int64_t end) {
    constexpr std::int64_t kLongest = 100LL * 24 * 3600;
    const std::int64_t now = Time::getTime();
    // The first test settles ends in the past, so the subtraction is reached only when its result
    // is positive. An end 200 days ahead is shown as 100 days.
    const std::int64_t left = end <= now ? 0 : end - now > kLongest ? kLongest : end - now;
    return Time::gap(left, Time::GapForm::Full, Time::GapUnits::Colons);
}

}  // namespace

EscortNode::EscortNode() : ViewBaseLogic("escort/EscortNode") {}

void EscortNode::onOpen() {
    // Kept because UpdateInfo recolours this label for known ships; an unknown ship shown later by
    // the same node must not inherit that colour.
    laidOutShipColour_ = text("txt_ship").getColor();
    // The handler reads uid_ when tapped, so it follows whichever escort UpdateInfo last put into
    // this node.
    onClick("btn_rob", [this] { EscortData::get().send(uid_); });
    everySecond([this] { text("txt_left").setString(timeLeft(end_)); });
}

void EscortNode::UpdateInfo(const pb::EscortData& data, int) {
    uid_ = data.uid();
    end_ = data.endtime();
    text("txt_name").setString(fmt::format("{} Lv.{}", data.name(), data.level()));
    text("txt_guild").setString(data.guildname().empty() ? getLang("无军团") : data.guildname());
    const WeaponryTemplate* ship = WeaponryTemplate::find(data.weaponryid());
    Label& name = text("txt_ship");
    name.setString(ship ? ship->name : "--");
    name.setColor(ship ? PropertyKey::getColor(ship->quality) : laidOutShipColour_);
    text("txt_gold").setString(std::to_string(data.gold()));
    text("txt_left").setString(timeLeft(data.endtime()));
    text("txt_robbed").setString(formatLang(getLang("已被掠夺%d次"), data.besnatch()));
}

EscortViewLogic::EscortViewLogic() : ViewBaseLogic("escort/EscortView", BASE_II_LYAER) {}

void EscortViewLogic::initNetListener() {
    // The message's content is not used here: showOwn reads the run from EscortData.
    registerNetListener<pb::DseEscortData>([this](const pb::DseEscortData&) { showOwn(); });
    registerNetListener<pb::DseMailList>([this](const pb::DseMailList& list) {
        if (list.type() == static_cast<int>(MailKind::Escort)) showReportDot();
    });
    registerNetListener<pb::DseEscortGetList>([this](const pb::DseEscortGetList& list) {
        // Both counters must be stored before showOwn, which compares them with those of the
        // player's own record.
        escortTimes_ = list.escorttimes();
        robTimes_ = list.robtimes();
        list_->reloadData({list.escortdata().begin(), list.escortdata().end()});
        showOwn();
    });
    registerNetListener<pb::DseEscortRef>([this](const pb::DseEscortRef& reply) {
        // A non-zero result leaves the present offer as it was.
        if (reply.res() != 0) return showTips(getLang("刷新失败"));
        showOffer(reply.tableid());
        showTips(getLang("刷新成功"));
    });
    registerNetListener<pb::DseEscortBattle>([this](const pb::DseEscortBattle& reply) {
        // Without a new count in the reply the old one stays, and nothing is redrawn.
        if (reply.res() != 0 || !reply.has_robtimes()) return;
        robTimes_ = reply.robtimes();
        showOwn();
    });
    registerNetListener<pb::DseEscortBegin>([](const pb::DseEscortBegin& reply) {
        if (reply.res() != 0) {
            // A code without a text of its own still says that the run did not start.
            const std::string key = fmt::format("escort_begin_error_{}", reply.res());
            return showTips(getLang(hasLang(key) ? std::string_view(key) : "押运未能开始"));
        }
        showTips(getLang("押运开始"));
        // The reply to this request brings the new counters and, through showOwn, a redraw of the
        // panels.
        sendRequest(pb::DceEscortGetList{});
    });
}

void EscortViewLogic::initEventListener() {
    // The notice lights the dot directly, without consulting the unread count that showReportDot
    // uses.
    registerEventListener<event::Battle_Escort_Battlelog_Notice>(
        [this] { node("btn_report").child("red_dot").setVisible(true); });
}

void EscortViewLogic::showReportDot() {
    node("btn_report").child("red_dot").setVisible(EscortData::get().getUnreadmail() > 0);
}

void EscortViewLogic::onOpen() {
    BaseInfoHelper::showTopBar(*this, "军火押运");
    list_ = make<TableViewLogic<pb::EscortData, EscortNode>>(*this, "list", ListSettings{.emptyNote = "txt_empty"});
    onClick("btn_refresh", [] {
        const int price = setting(kRerollPrice, 50);
        askToConfirm(formatLang(getLang("是否花费%d钻石刷新押运的军舰？"), price), [] {
            // The price is looked up and the balance tested on confirmation, not when the question
            // is put.
            if (canEnoughToPay({}, setting(kRerollPrice, 50))) NetMessageSystem::get().sendRequest(pb::DceEscortRef{});
        });
    });
    onClick("btn_begin", [this] {
        // The server's own refusals, said before asking.
        if (PlayerData::get().level < setting(kOpenLevel, 40)) return showTips(getLang("escort_begin_error_4"));
        // The list reply and the player's own record each carry a count, and the higher one
        // decides. With 2 in the list, 3 in the record and a limit of 3, the start is refused.
        const int escorts = std::max(escortTimes_, EscortData::get().getOwnEscort().escorttimes());
        if (escorts >= setting(kEscortsADay, 3)) return showTips(getLang("escort_begin_error_1"));
        pb::DceEscortBegin request;
        request.set_tableid(offer_);
        sendRequest(request);
    });
    onClick("btn_report", [this] {
        // Clearing comes first because showReportDot reads the count again.
        EscortData::get().clearUnreadmail();
        showReportDot();
        openScreen<EscortBattleLog>();
    });
    showReportDot();
    EscortData::get().reqBattleLog();
    onClick("btn_invite", [] {
        // A guild id that is not a number counts as 0, which means no guild.
        if (toInteger(GuildInfo::get().getSelfID()).value_or(0) <= 0) {
            return showTips(getLang("只能向军团成员发起协助邀请，请先加入军团"));
        }
        if (!MineData::get().GetEscortInviteRecoverTime()) return showTips(getLang("mine_invite_error_5"));
        openIfBuilt(route::EscortInvite{});
    });
    everySecond([this] { tick(); });
    // Draws what EscortData already holds, so the screen is filled before the reply to the next
    // request.
    showOwn();
    sendRequest(pb::DceEscortGetList{});
}

void EscortViewLogic::showOwn() {
    const pb::DseEscortData& own = EscortData::get().getOwnEscort();
    // The state alone is not enough: a record still marked as running whose end has passed is
    // drawn as idle.
    const bool running = own.state() == kEscortRunning && own.endtime() > Time::getTime();
    node("panel_running").setVisible(running);
    node("panel_idle").setVisible(!running);
    // A record without a ship falls back to ship 1, so there is an offer to begin with.
    showOffer(own.weaponryid() > 0 ? own.weaponryid() : 1);
    if (running) {
        text("txt_own_gold").setString(std::to_string(own.gold()));
        // An assistant with an empty name counts as none, and the invite button then stays
        // visible.
        const bool helped = own.has_assistant() && !own.assistant().name().empty();
        text("txt_own_helper").setString(helped ? own.assistant().name() : getLang("无"));
        node("btn_invite").setVisible(!helped);
    }
    const int escorts = std::max(escortTimes_, own.escorttimes());
    text("txt_times").setString(formatLang(getLang("今日押运%d/%d"), escorts, setting(kEscortsADay, 3)));
    text("txt_robs")
        .setString(
            formatLang(getLang("今日掠夺%d/%d"), std::max(robTimes_, own.robtimes()), setting(kRobberiesADay, 3)));
    // Writes the remaining time now instead of up to a second later.
    tick();
}

void EscortViewLogic::showOffer(int weaponryId) {
    // Stored before the lookup, so the begin button sends this id even if the table has no row to
    // draw; the earlier drawing then stays.
    offer_ = weaponryId;
    const WeaponryTemplate* ship = WeaponryTemplate::find(weaponryId);
    if (!ship) return;
    Label& name = text("txt_offer");
    name.setString(ship->name);
    name.setColor(PropertyKey::getColor(ship->quality));
    image("img_ship").setPicture(fmt::format("shipIcon_{}", ship->shipsmoudle));
    text("txt_offer_gold").setString(std::to_string(ship->basenum1));
    text("txt_offer_time").setString(formatLang(getLang("%d分钟"), ship->time));
    const bool extra = ship->moneynum2 > 0;
    node("row_offer_extra").setVisible(extra);
    if (extra) {
        text("txt_offer_extra")
            .setString(fmt::format("{}×{}", PropertyKey::getDropTypeStr(ship->moneytype2), ship->moneynum2));
    }
}

// This and showOwn call each other. At the end of a run the visible panel triggers showOwn, which
// hides it before calling back here, so the nested call finds it hidden and returns. The
// visibility test is what stops the recursion, and it also keeps later ticks from redrawing an
// idle screen.
void EscortViewLogic::tick() {
    const pb::DseEscortData& own = EscortData::get().getOwnEscort();
    if (own.state() != kEscortRunning) return;
    if (own.endtime() <= Time::getTime()) {
        if (node("panel_running").isVisible()) showOwn();
        return;
    }
    text("txt_own_left").setString(timeLeft(own.endtime()));
}

}  // namespace zorvy
