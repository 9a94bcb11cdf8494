/*
 * Shows a guild's red packets on three tabs, with popups for choosing a packet to send and for
 * ranking its takers. GuildRedPacketData holds the server's records: the main view requests them
 * on opening, listens for update events and redraws the current tab from them. Taps flow the other
 * way, from a card or row to a request on the model, whose answer returns as an event. Labels
 * double as patterns: onOpen() saves their text before anything overwrites it, and later updates
 * fill the saved copy. Cards and rows can be filled repeatedly, so an update must also undo what
 * the last one showed.
 */
#include "screens/guild/GuildRedPackets.h"

#include "components/effects/EffectGuildRedPacketOpenViewLogic.h"
#include "core/ExplainId.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Time.h"
#include "core/events/GuideEvents.h"
#include "core/events/GuildEvents.h"
#include "core/events/SocialEvents.h"
#include "core/events/ViewEvents.h"
#include "engine/widgets/CheckBox.h"
#include "model/guild/GuildRedPacketData.h"
#include "model/player/BagData.h"
#include "model/player/IconInfo.h"
#include "model/player/PlayerData.h"
#include "model/player/Rewards.h"
#include "model/social/ChatData.h"
#include "tables/GuildTables.h"
#include "tables/RewardTables.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {
namespace {

constexpr Color kPale = Color::rgb(0xEFDFA1);
constexpr Color kRed = Color::rgb(0xFF0000);
constexpr Color kGreen = Color::rgb(0x00FF00);
// Counts the tabs and also the cards on the daily and the send tab, so a change here affects both.
constexpr int kTabs = 3;
// Indexed by card number in LA_GuildRedPacketViewLogic::UpdateInfo(), so it needs at least kTabs
// entries; the order is the order of the cards.
constexpr RewardKind kSendKinds[] = {RewardKind::Gold, RewardKind::Diamond, RewardKind::Technology};
constexpr float kMeritIconScale = 0.8f;

// Takes the saved pattern rather than reading the label, whose text no longer has its placeholder
// after the first fill.
void showFormatted(Label& label, const std::string& format, const std::string& value, Color colour) {
    CCX::transformTextWithKVs(label, getRichKVs(format, {{value, colour, {}}}, palette::white));
}

/// What is left of a daily allowance, counted wide enough for any pair of counts a server sends.
std::int64_t left(std::int64_t most, std::int64_t used) {
    return most - used;
}

/// The least and the most that the grades of a kind share out; zeros when it has none.
std::pair<std::int64_t, std::int64_t> totalsOfKind(RewardKind kind) {
    // Grades with totals of 100, 500 and 300 give {100, 500}; a single grade gives the same number
    // twice.
    std::vector<std::int64_t> totals;
    for (const GuildRedPacketGiveTemplate& row : GuildRedPacketGiveTemplate::all()) {
        if (row.type == kind) totals.push_back(row.total);
    }
    // Taking the minimum and maximum of an empty range is undefined, so this return must come
    // first. Callers read a most of 0 as nothing to offer.
    if (totals.empty()) return {0, 0};
    const auto [least, most] = std::ranges::minmax(totals);
    return {least, most};
}

// An id that the table does not know yields None instead of a null row for the callers to handle.
RewardKind kindOfGrade(int id) {
    const GuildRedPacketGiveTemplate* row = GuildRedPacketGiveTemplate::find(id);
    return row ? row->type : RewardKind::None;
}

}  // namespace

// The mode is fixed for the card's life and decides what a tap does; the two UpdateInfo()
// overloads decide what it shows.
LA_GuildRedPacket_node::LA_GuildRedPacket_node(int mode) : ViewBaseLogic("guild/guild_DailyGiftNode"), mode_(mode) {}

void LA_GuildRedPacket_node::onOpen() {
    // These patterns must be read before clear() below, which empties three of the same labels.
    totalFormat_ = text("Text_total").getString();
    numFormat_ = text("Text_num").getString();
    topFormat_ = text("Text_most_player").getString();
    offerNameFormat_ = text("Text_offer_name").getString();
    offerTotalFormat_ = text("Text_offer_total").getString();
    // Until a packet or a kind fills it, the card is a blank place.
    clear();
    // The handler looks at the members when tapped, so it is set once and follows later updates.
    // In send mode the tap opens the choice for the current kind; otherwise it asks to open the
    // packet, and a card without one ignores the tap.
    onClick("Panel_1", [this] {
        if (mode_ == kSend) return void(openScreen<LA_GuildRedPacket_send>(kind_));
        if (packet_ && packet_->has_id()) GuildRedPacketData::get().reqDailyOpen(packet_->id());
    });
}

void LA_GuildRedPacket_node::clear() {
    // Dropping the packet also disables the tap of a daily card, since its handler tests for one.
    packet_.reset();
    kind_ = RewardKind::None;
    for (const char* picture : {"Text_packet_name", "Sprite_packet_icon"}) image(picture).setPicture("");
    for (const char* hidden : {"Image_1", "Image_offer", "Panel_offer", "stamp_received", "stamp_empty"}) {
        node(hidden).setVisible(false);
    }
    for (const char* empty : {"Text_total", "Text_num", "Text_most_player"}) text(empty).setString("");
}

void LA_GuildRedPacket_node::showKind(RewardKind kind) {
    kind_ = kind;
    image("Text_packet_name").setPicture(GuildRedPacketData::getCostImg(kind));
    Sprite& icon = image("Sprite_packet_icon");
    icon.setPicture(GuildRedPacketData::getCostIcon(kind));
    // The scale is set for the other kinds too, because a card that showed Exploit before would
    // otherwise keep the smaller icon.
    icon.setScale(kind == RewardKind::Exploit ? kMeritIconScale : 1.f);
}

// The packet is copied, so the tap handler can use its id after the model's list has changed. The
// kind comes from the daily table by that id; an unknown id is shown as None.
void LA_GuildRedPacket_node::UpdateInfo(const pb::RedPacketDaily& packet) {
    packet_ = packet;
    const GuildRedPacketDailyTemplate* row = GuildRedPacketDailyTemplate::find(packet.id());
    showKind(row ? row->type : RewardKind::None);
    node("Image_1").setVisible(true);
    for (const char* offer : {"Image_offer", "Panel_offer"}) node(offer).setVisible(false);
    node("stamp_received").setVisible(packet.status() == GuildRedPacketData::kTaken);
    node("stamp_empty").setVisible(packet.status() == GuildRedPacketData::kEmpty);
    showFormatted(text("Text_total"), totalFormat_, std::to_string(packet.resource().count()), kPale);
    // A packet with none of its 10 left reads 0/10 in red, one with 3 left reads 3/10 in the pale
    // colour.
    showFormatted(text("Text_num"), numFormat_, fmt::format("{}/{}", packet.curnums(), packet.maxnums()),
                  packet.curnums() <= 0 ? kRed : kPale);
    // The test for an empty id keeps a packet without an owner from matching a player whose id is
    // not set either.
    const bool own = packet.uid() == PlayerData::get().userid && !packet.uid().empty();
    showFormatted(text("Text_most_player"), topFormat_, packet.topname().empty() ? getLang("无") : packet.topname(),
                  own ? kGreen : kPale);
}

void LA_GuildRedPacket_node::UpdateInfo(RewardKind kind) {
    // A card that offers a kind holds no packet, so whatever it held before is dropped.
    packet_.reset();
    showKind(kind);
    for (const char* hidden : {"Image_1", "stamp_received", "stamp_empty"}) node(hidden).setVisible(false);
    for (const char* empty : {"Text_total", "Text_num", "Text_most_player"}) text(empty).setString("");
    const auto [least, most] = totalsOfKind(kind);
    // totalsOfKind() gives zeros for a kind without grades, which hides the whole offer.
    for (const char* offer : {"Image_offer", "Panel_offer"}) node(offer).setVisible(most > 0);
    text("Text_offer_name").setString(formatLang(offerNameFormat_, GuildRedPacketData::getCostName(kind)));
    // Totals from 100 to 500 are written as 100~500; when both ends are 500, a single 500 is
    // enough.
    text("Text_offer_total")
        .setString(
            formatLang(offerTotalFormat_, least == most ? std::to_string(most) : fmt::format("{}~{}", least, most)));
}

LA_GuildRedPacket_robNode::LA_GuildRedPacket_robNode() : ViewBaseLogic("guild/guild_DailyGiftRobNode") {}

std::int64_t LA_GuildRedPacket_robNode::secondsLeft(std::int64_t sendtime) {
    // A packet sent 3600 seconds ago has 86400 - 3600 = 82800 seconds left; one sent two days ago
    // would give -86400 and is raised to 0. The type is named because the literal 0 and the 64-bit
    // sum would not deduce to one type.
    return std::max<std::int64_t>(0, sendtime + kLifetime - Time::getTime());
}

void LA_GuildRedPacket_robNode::onOpen() {
    timeFormat_ = text("Text_time").getString();
    node("Panel_rank").setVisible(false);
    node("Sprite_5").setVisible(false);
    // Reads packet_ at the time of the tap, so a row filled with another packet needs no new
    // handler.
    onClick("Panel_send", [this] {
        GuildRedPacketData& packets = GuildRedPacketData::get();
        // Any one of the three signs is enough. A packet still marked available but with 0 shares
        // left therefore leads to the ranking, not to a grab that cannot succeed.
        const bool spent = packet_.status() == GuildRedPacketData::kTaken ||
                           packet_.status() == GuildRedPacketData::kEmpty || packet_.surplusnums() <= 0;
        if (spent) {
            packets.reqRankRob(packet_.allocateid(), packet_.id());
        } else {
            packets.reqRob(packet_.allocateid(), packet_.id());
        }
    });
}

// Keeps a copy of the packet, which the timer and the tap handler go on using until the next fill.
void LA_GuildRedPacket_robNode::UpdateInfo(const pb::RedPacketRob& packet, int /*index*/) {
    packet_ = packet;
    image("Sprite_type_icon").setPicture(GuildRedPacketData::getCostIcon(kindOfGrade(packet.id())));
    text("Text_player_send").setString(packet.sendname());
    node("stamp_received_1").setVisible(packet.status() == GuildRedPacketData::kTaken);
    node("stamp_empty_1").setVisible(packet.status() == GuildRedPacketData::kEmpty);
    text("Text_send_num").setString(fmt::format("{}/{}", packet.surplusnums(), packet.maxnums()));
    // Drawn at once, so the row does not show the previous packet's time until the first tick.
    showTime();
    // The timer of the last fill must stop first, or each refill would add one more to those
    // already running.
    unschedule(timer_);
    timer_ = every(1, [this] { showTime(); });
}

// Works the time out anew from the send time and the clock on each tick, so late or missed ticks
// do not add up to an error.
void LA_GuildRedPacket_robNode::showTime() {
    text("Text_time").setString(formatLang(timeFormat_, Time::getFormatTime(secondsLeft(packet_.sendtime()), true)));
}

// The tab is a wish: onOpen() checks its range and otherwise picks a tab by the model's tips.
LA_GuildRedPacketViewLogic::LA_GuildRedPacketViewLogic(std::optional<int> tab)
    : ViewBaseLogic("guild/guild_DailyGiftView", BASE_II_LYAER), tab_(tab) {}

void LA_GuildRedPacketViewLogic::sortGrabs(std::vector<pb::RedPacketRob>& packets) {
    // Available packets get 3, empty ones 2, and a packet in any other state gets 1.
    const auto key = [](const pb::RedPacketRob& packet) {
        return packet.status() == GuildRedPacketData::kAvailable ? 3
               : packet.status() == GuildRedPacketData::kEmpty   ? 2
                                                                 : 1;
    };
    // Stable, so packets of equal key keep the order in which they came. Taken, empty, available
    // A, available B turns into A, B, empty, taken.
    std::stable_sort(packets.begin(), packets.end(), [&](const auto& a, const auto& b) { return key(a) > key(b); });
}

void LA_GuildRedPacketViewLogic::initEventListener() {
    // Both the cards and the counters are refreshed, since these updates can change either.
    const auto redraw = [this] {
        UpdateInfo();
        updatePoints();
    };
    registerEventListener<event::GuildRedPacketDailyData>(redraw);
    registerEventListener<event::GuildRedPacketUpdate>(redraw);
    registerEventListener<event::guildRedPacketPointsUpdate>([this] { UpdateInfo(); });
    // The ranking popup opens when its data has arrived, not at the tap that asked for it, and is
    // filled right after opening.
    registerEventListener<event::GuildRedPacketDailyRankUpdate>(
        [] { openScreen<LA_GuildRedPacket_rank>().updateInfo(GuildRedPacketData::get()._pkgRankList); });
    registerEventListener<event::GuildRedPacketOpenEffect>([this](const event::GuildRedPacketOpenEffect& opened) {
        // An opening without data still plays the effect, with an empty reward.
        const Reward award = opened.data ? toReward(*opened.data) : Reward{};
        openChild<EffectGuildRedPacketOpenViewLogic>(getView(), opened.type, award);
    });
}

void LA_GuildRedPacketViewLogic::onOpen() {
    // Without a guild no records are requested; the screen is still built from what the model
    // holds.
    if (PlayerData::get().HasGuild()) {
        GuildRedPacketData::reqSendData();
        GuildRedPacketData::reqDailyData();
        GuildRedPacketData::reqReturnData();
        GuildRedPacketData::reqRobData();
    }
    // No tab has the number 0, so the SwitchMenu() call at the end is not mistaken for a repeat
    // and draws the first tab.
    current_ = 0;
    for (int tab = 1; tab <= kTabs; ++tab) {
        node<CheckBox>(fmt::format("CheckBox_{}", tab)).onChanged = [this, tab](bool) { SwitchMenu(tab); };
    }
    // The patterns are saved before the dashes replace them; read in the other order, the
    // placeholders would be lost.
    timesFormat_ = text("Text_times").getString();
    pointsFormat_ = text("Text_points").getString();
    receiveFormat_ = text("Text_receive_times").getString();
    // Until their records come, the counters show a dash rather than their bare patterns.
    text("Text_times").setString(formatLang(timesFormat_, "-"));
    text("Text_points").setString(formatLang(pointsFormat_, "-"));
    text("Text_receive_times").setString(formatLang(receiveFormat_, "-"));
    onClick("Button_explain", [] { postEvent(event::Explain_Show{EXPLAIN_ID::GuildRedPacket}); });
    onClick("Button_home", [] { postEvent(event::MenuOpt_ClearVO{}); });
    closeOnClick("Button_close");
    onClick("btn_liaotian", [] {
        ChatData::get()._curLable = ChatData::LABEL::GUILD;
        postEvent(event::Chat_Open{.label = ChatData::LABEL::GUILD});
    });
    // Cards 1 to 3 are the daily ones and 4 to 6 the kinds to send. They are appended in this
    // order, so card 4 becomes send_[0].
    for (int card = 1; card <= 2 * kTabs; ++card) {
        const bool daily = card <= kTabs;
        auto logic =
            make<LA_GuildRedPacket_node>(daily ? LA_GuildRedPacket_node::kDaily : LA_GuildRedPacket_node::kSend);
        replaceWithLogicByName(fmt::format("ProjectNode_{}", card), *logic);
        (daily ? daily_ : send_).push_back(logic);
    }
    // The table and the cards must exist before SwitchMenu() is called below, because it fills
    // them through UpdateInfo().
    grabs_ = make<TableViewLogic<pb::RedPacketRob, LA_GuildRedPacket_robNode>>(*this, "Panel_list",
                                                                               ListSettings{.emptyNote = "Text_empty"});
    const GuildRedPacketData& packets = GuildRedPacketData::get();
    // The daily tip goes before the grab tip, and with neither the daily tab opens. A requested
    // tab from 1 to 3 overrides this; a 5, for instance, is ignored.
    int first = packets._guildRedPacketDailyTips ? kDaily : packets._guildRedPacketRobTips ? kGrab : kDaily;
    if (tab_ && *tab_ >= 1 && *tab_ <= kTabs) first = *tab_;
    SwitchMenu(first);
}

void LA_GuildRedPacketViewLogic::SwitchMenu(int tab) {
    // Done before the test for a repeat on purpose: a tap on the current box has changed its tick,
    // and this restores it although the tab stays the same.
    for (int box = 1; box <= kTabs; ++box) node<CheckBox>(fmt::format("CheckBox_{}", box)).setSelected(box == tab);
    if (tab == current_) return;
    current_ = tab;
    for (int panel = 1; panel <= kTabs; ++panel) {
        node(fmt::format("Panel_{}", panel)).setVisible(panel == tab);
        node(fmt::format("Panel_bottom_{}", panel)).setVisible(panel == tab);
    }
    UpdateInfo();
    updatePoints();
}

void LA_GuildRedPacketViewLogic::updatePoints() {
    const GuildRedPacketData& packets = GuildRedPacketData::get();
    const pb::DseRedPacketSendData& send = packets._pkgSendData;
    // Until the record has this field, the dash set in onOpen() stays. The same holds for the grab
    // record below.
    if (send.has_maxsendtimes()) {
        // Shows what is left, not what is used: 5 allowed and 2 used read 3/5.
        text("Text_times")
            .setString(formatLang(timesFormat_, fmt::format("{}/{}", left(send.maxsendtimes(), send.cursendtimes()),
                                                            send.maxsendtimes())));
        text("Text_points").setString(formatLang(pointsFormat_, send.curown()));
    }
    const pb::DseRedPacketRobData& rob = packets._pkgRobData;
    if (rob.has_maxrobtimes()) {
        text("Text_receive_times")
            .setString(formatLang(receiveFormat_,
                                  fmt::format("{}/{}", left(rob.maxrobtimes(), rob.currobtimes()), rob.maxrobtimes())));
    }
}

// Fills the current tab and leaves the others stale; SwitchMenu() calls this again when one of
// them comes to the front. The notice about packets to grab is refreshed on any tab.
void LA_GuildRedPacketViewLogic::UpdateInfo() {
    const GuildRedPacketData& packets = GuildRedPacketData::get();
    node("Sprite_notice").setVisible(packets._guildRedPacketRobTips);
    if (current_ == kDaily) {
        const auto& list = packets._pkgtDailyData.redpacketlist();
        // A card past the end of a shorter list no longer shows the packet that it held.
        for (int card = 0; card < kTabs; ++card) {
            if (card < list.size()) {
                daily_[card]->UpdateInfo(list[card]);
            } else {
                daily_[card]->clear();
            }
        }
    } else if (current_ == kSend) {
        for (int card = 0; card < kTabs; ++card) send_[card]->UpdateInfo(kSendKinds[card]);
    } else if (current_ == kGrab) {
        // A copy is sorted, so the model keeps its records in the server's order.
        std::vector<pb::RedPacketRob> grabs(packets._pkgRobData.redpacketlist().begin(),
                                            packets._pkgRobData.redpacketlist().end());
        sortGrabs(grabs);
        grabs_->reloadData(std::move(grabs));
    }
}

LA_GuildRedPacket_sendNode::LA_GuildRedPacket_sendNode() : ViewBaseLogic("guild/guild_DailyGiftChooseNode") {}

// The first failing rule gives the word: VIP level, then the day's count, then points. With 5
// sends allowed, a fifth may go out after 4 and a sixth is refused; points equal to the price are
// enough.
std::string LA_GuildRedPacket_sendNode::refusal(const GuildRedPacketGiveTemplate& row) {
    const pb::DseRedPacketSendData& send = GuildRedPacketData::get()._pkgSendData;
    if (PlayerData::get().viplevel < row.vip) return getLang("vip等级不足");
    if (send.cursendtimes() >= send.maxsendtimes()) return getLang("今日发红包次数已达上限");
    if (send.curown() < row.points) return getLang("积分不足");
    return {};
}

void LA_GuildRedPacket_sendNode::onOpen() {
    onClick("Button_send", [this] {
        if (row_ == nullptr) return;
        // Checked at the tap and not when the row is drawn, so the latest counts and points
        // decide.
        const std::string refused = refusal(*row_);
        if (!refused.empty()) return flyWord(refused);
        // The row does not send by itself. The popup that holds the list hears this event, closes
        // and makes the request.
        postEvent(event::GuildRedPacketSend{row_->id});
    });
}

void LA_GuildRedPacket_sendNode::UpdateInfo(const GuildRedPacketGiveTemplate* row, int /*index*/) {
    // Points into the grade table and owns nothing, so the table's rows must stay in place while
    // the list is shown. A null row is stored as well, which turns the button off.
    row_ = row;
    if (row == nullptr) return;
    node("viptext_1").setVisible(row->vip > 0);
    // The picture name is built from the level, so level 3 looks for vip_3.png; with level 0 the
    // picture is hidden and not loaded.
    if (row->vip > 0) image("viptext_1").setPicture(fmt::format("vip_{}.png", row->vip));
    text("Text_name").setString(row->name);
    image("icon_type").setPicture(GuildRedPacketData::getCostIcon(row->type));
    const std::vector<const GiftDataTemplate*> gift = BagData::getGiftList(row->giftid);
    node("Sprite_send_gift").setVisible(!gift.empty());
    // The first gift alone is shown. The test also guards front(), which must not be called on an
    // empty vector.
    if (!gift.empty()) {
        const DropInfo info = BagData::getDropInfo(gift.front()->reward());
        text("Text_send_gift").setString(std::to_string(gift.front()->reward().count));
        // Falls back to the full icon when the reward has no small one.
        image("Sprite_send_gift").setPicture(info.iconSmall.empty() ? info.icon : info.iconSmall);
    }
    text("Text_total").setString(std::to_string(row->total));
    image("Sprite_total").setPicture(IconInfo::getDropTypeSmallIcon(row->type));
    text("Text_cost_num").setString(std::to_string(row->points));
}

LA_GuildRedPacket_send::LA_GuildRedPacket_send(RewardKind kind)
    : ViewBaseLogic("guild/guild_DailyGiftChooseLayer", SECOND_LYAER), kind_(kind) {}

void LA_GuildRedPacket_send::initEventListener() {
    registerEventListener<event::GuildRedPacketSend>([this](const event::GuildRedPacketSend& chosen) {
        // The request is sent from the closing callback, which carries just the copied id and
        // needs nothing from the popup.
        closeView([id = chosen.id] { GuildRedPacketData::get().reqSend(id); });
    });
}

void LA_GuildRedPacket_send::onOpen() {
    titleFormat_ = text("Text_title").getString();
    closeOnClick("Button_close");
    list_ = make<TableViewLogic<const GuildRedPacketGiveTemplate*, LA_GuildRedPacket_sendNode>>(*this, "Panel_list");
    UpdateInfo(kind_);
}

void LA_GuildRedPacket_send::UpdateInfo(RewardKind kind) {
    kind_ = kind;
    text("Text_title").setString(formatLang(titleFormat_, GuildRedPacketData::getCostName(kind)));
    std::vector<const GuildRedPacketGiveTemplate*> rows;
    // The loop variable is a reference, so the stored addresses are those of the table's rows and
    // not of a passing copy.
    for (const GuildRedPacketGiveTemplate& row : GuildRedPacketGiveTemplate::all()) {
        if (row.type == kind) rows.push_back(&row);
    }
    // Ordered by id from high to low, so ids 1, 2 and 3 are listed as 3, 2, 1. The totals are not
    // compared: the largest packet comes first just when the table's ids rise with them.
    std::sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->id > b->id; });
    list_->reloadData(std::move(rows));
}

LA_GuildRedPacket_rankNode::LA_GuildRedPacket_rankNode() : ViewBaseLogic("guild/guild_DailyGiftSendNode") {}

void LA_GuildRedPacket_rankNode::UpdateInfo(const pb::RankPlayer& player, int /*index*/) {
    // The layout carries two panels in one place, and a ranking row uses the second.
    node("Panel_send").setVisible(false);
    node("Panel_rank").setVisible(true);
    text("FontLabel_1").setString(std::to_string(player.rank()));
    text("Text_player_rank").setString(player.name());
    text("Text_send_num_rank").setString(std::to_string(player.redpacket()));
    // The kind is read from the model's selection, the same source that the popup's own icons use.
    image("Sprite_type_icon_1").setPicture(GuildRedPacketData::getCostIcon(LA_GuildRedPacket_rank::selectedKind()));
    // The colour is set for other players as well, so a row that showed the player before does not
    // stay green.
    const Color colour = player.uid() == PlayerData::get().userid ? kGreen : palette::white;
    text("Text_player_rank").setColor(colour);
    text("Text_send_num_rank").setColor(colour);
}

LA_GuildRedPacket_rank::LA_GuildRedPacket_rank() : ViewBaseLogic("guild/guild_DailyGiftRankLayer", SECOND_LYAER) {}

// The selected id belongs to one of two tables, and the selected type tells which: the daily table
// for Daily, the grades otherwise. The same number may stand for different packets in the two.
// Being static, it serves the rows without a link to the popup.
RewardKind LA_GuildRedPacket_rank::selectedKind() {
    const GuildRedPacketData& packets = GuildRedPacketData::get();
    if (packets._nSelectType == GuildRedPacketData::RedPacketType::Daily) {
        const GuildRedPacketDailyTemplate* row = GuildRedPacketDailyTemplate::find(packets._nSelectTableId);
        return row ? row->type : RewardKind::None;
    }
    return kindOfGrade(packets._nSelectTableId);
}

void LA_GuildRedPacket_rank::onOpen() {
    closeOnClick("Button_close");
    // Made on opening, and updateInfo() uses it without a test, so the popup must be open before
    // it is filled.
    list_ = make<TableViewLogic<pb::RankPlayer, LA_GuildRedPacket_rankNode>>(*this, "Panel_list",
                                                                             ListSettings{.emptyNote = "Text_empty"});
}

void LA_GuildRedPacket_rank::updateInfo(std::vector<pb::RankPlayer> rows) {
    const std::string icon = GuildRedPacketData::getCostIcon(selectedKind());
    image("icon_type").setPicture(icon);
    image("icon_type_1").setPicture(icon);
    // Finds the player's own row. The iterator points into `rows`, so it has to be used up before
    // the rows are moved into the table at the end.
    const auto own = std::find_if(rows.begin(), rows.end(),
                                  [](const pb::RankPlayer& row) { return row.uid() == PlayerData::get().userid; });
    // A player who is not in the list and one listed with 0 both read as having none.
    text("Text_myrank_num")
        .setString(own == rows.end() || own->redpacket() == 0 ? getLang("无") : std::to_string(own->redpacket()));
    text("Text_max_num").setString(std::to_string(GuildRedPacketData::get().getTotalCount()));
    list_->reloadData(std::move(rows));
}

}  // namespace zorvy
