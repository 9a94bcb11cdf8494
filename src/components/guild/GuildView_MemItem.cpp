/*
 * Shows one guild member, applicant or guild war participant as a row, after turning whichever
 * message arrives into one common record. Each `UpdateInfo` keeps the original message and hands
 * the converted record to `show`, which draws the shared part and leaves the rest to the mode.
 * Taps check the mode first, then use the kept message or the uid to open a card, answer an
 * application or report a tick. The row has to be opened before it is filled, since opening saves
 * the label formats that the drawing relies on.
 */
#include "components/guild/GuildView_MemItem.h"

#include "components/items/Portrait.h"
#include "core/Lang.h"
#include "core/events/GuildEvents.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/CheckBox.h"
#include "model/arena/MineData.h"
#include "model/guild/GuildInfo.h"
#include "model/player/IconInfo.h"
#include "model/player/PlayerData.h"
#include "routes/GuildRoutes.h"
#include "routes/Router.h"
#include "routes/SocialRoutes.h"
#include "tables/GuildTables.h"
#include "tables/PlayerTables.h"

namespace zorvy {
namespace {

constexpr Color kOwnName = Color::rgb(0x80C880);
// A head code above 10 carries its camp in the tens: 23 is portrait 3 of camp 2.
constexpr int kHeadsPerCamp = 10;

// Keeps a field that was not sent apart from one sent as zero, so that `show` can choose a
// default. The value is read in both cases, which is fine for protobuf getters, as they return the
// default of an unset field.
template <class T>
std::optional<T> optional(bool has, T value) {
    return has ? std::optional<T>(value) : std::nullopt;
}

// Every type other than Diamond is named as gold.
std::string costName(CostType type) {
    return getLang(type == CostType::Diamond ? "钻石" : "金币");
}

}  // namespace

// The camp stays empty, so `show` takes it from the head code or else from the player's own camp.
GuildMemberRecord GuildMemberRecord::of(const pb::GuildMemberData& member) {
    return {.uid = member.uid(),
            .name = member.name(),
            .head = optional(member.has_face(), member.face()),
            .camp = {},
            .power = member.power(),
            .level = optional(member.has_level(), member.level()),
            .pos = optional(member.has_pos(), member.pos()),
            .online = member.online(),
            .totalcontribute = optional(member.has_totalcontribute(), member.totalcontribute()),
            .donatetype = member.donatetype(),
            .nodonatedaycount = member.nodonatedaycount(),
            .military = optional(member.has_militaryranktype(), member.militaryranktype()),
            .namesFrame = member.has_headframe()};
}

// An applicant has no position and no donation here, so those fields keep their empty or zero
// defaults.
GuildMemberRecord GuildMemberRecord::of(const pb::GuildApplyData& applicant) {
    return {.uid = applicant.uid(),
            .name = applicant.name(),
            .head = optional(applicant.has_face(), applicant.face()),
            .power = applicant.power(),
            .level = optional(applicant.has_level(), applicant.level()),
            .military = optional(applicant.has_militaryrank(), applicant.militaryrank()),
            .namesFrame = applicant.has_headframe()};
}

// The only one of the three that can fill in a camp. The donation fields stay zero, which reads as
// no donation today.
GuildMemberRecord GuildMemberRecord::of(const pb::GuildBattleMemberData& participant) {
    return {.uid = participant.uid(),
            .name = participant.name(),
            .head = optional(participant.has_head(), participant.head()),
            .camp = optional(participant.has_camp(), participant.camp()),
            .power = participant.power(),
            .level = optional(participant.has_level(), participant.level()),
            .pos = optional(participant.has_pos(), participant.pos()),
            .military = optional(participant.has_militaryrank(), participant.militaryrank()),
            .namesFrame = participant.has_headframe()};
}

// `isChosen` may be empty; it is tested before each call, and the box then stays unticked.
GuildView_MemItem::GuildView_MemItem(int mode, IsChosen isChosen)
    : ViewBaseLogic("guild/guild_audititem"), mode_(mode), isChosen_(std::move(isChosen)) {}

Size GuildView_MemItem::getSize() {
    // The frame stands 5 inside the row at the top and the bottom.
    return getContentSize();
}

std::string GuildView_MemItem::donationText(int donatetype, int daysWithout, std::string_view format) {
    // With type 0 the days decide: 3 gives the text for three days without a donation, while 0 or
    // less gives the one for today.
    if (donatetype == 0) return daysWithout <= 0 ? getLang("今日未捐献") : getLang("%s天未捐献", daysWithout);
    const GuildContributeTemplate* row = GuildContributeTemplate::find(donatetype);
    // A type that the table lacks reads as no donation today, because there is no cost to show.
    if (row == nullptr) return getLang("今日未捐献");
    // The format receives amount and currency as one piece: a cost of 50 diamonds goes in as
    // "50钻石" before translation.
    return formatLang(format, std::to_string(row->costValue) + costName(row->costType));
}

void GuildView_MemItem::initEventListener() {
    registerEventListener<event::GuildMemberSelected>([this](const event::GuildMemberSelected& selected) {
        // Only a `reset` for this uid moves the box. The `clicked` events that rows post
        // themselves are of another type and pass by. The uid is read when the event arrives, so a
        // refilled row answers for the person it shows now.
        if (selected.type != event::GuildMemberSelected::Type::reset || selected.uid != record_.uid) return;
        node<CheckBox>("check_sel").setSelected(selected.sel);
    });
}

void GuildView_MemItem::onOpen() {
    // The four texts must be read before the first fill, or the formats would be the finished text
    // of some row.
    levelFormat_ = text("txt_level").getString();
    powerFormat_ = text("txt_power").getString();
    contributeFormat_ = text("txt_contribute").getString();
    todayFormat_ = text("txt_today").getString();
    onClick("Panel_bg", [this] { onTapRow(); });
    onClick("Button_Y", [this] { answer(true); });
    onClick("Button_N", [this] { answer(false); });
    node<CheckBox>("check_sel").onChanged = [this](bool ticked) { onTapCheck(ticked); };
    setMode(mode_);
}

// Changes visibility only. The texts still belong to the former mode until the next `UpdateInfo`,
// so a change of mode has to be followed by one.
void GuildView_MemItem::setMode(int mode) {
    mode_ = mode;
    const bool review = mode == kReview;
    node("Button_Y").setVisible(review);
    node("Button_N").setVisible(review);
    node("check_sel").setVisible(mode == kIslandHelp || mode == kWarChoose);
    // Hidden at first in every mode; `showModePart` shows it on the members tab for someone who is
    // online.
    node("txt_online").setVisible(false);
    node("txt_pos").setVisible(mode == kMembers || mode == kChampions);
    node("txt_today").setVisible(mode == kMembers || mode == kWarChoose || mode == kWarView);
    node("txt_contribute").setVisible(mode != kChampions);
    node("military").setVisible(mode != kChampions);
}

void GuildView_MemItem::UpdateInfo(const pb::GuildMemberData& member, int /*index*/) {
    // Keeps the message because the tap needs the full type: the member card opens only if a
    // `GuildMemberData` is held here.
    source_ = member;
    show(GuildMemberRecord::of(member));
}

void GuildView_MemItem::UpdateInfo(const pb::GuildApplyData& applicant, int /*index*/) {
    source_ = applicant;
    show(GuildMemberRecord::of(applicant));
}

void GuildView_MemItem::UpdateInfo(const pb::GuildBattleMemberData& participant, int /*index*/) {
    source_ = participant;
    show(GuildMemberRecord::of(participant));
}

void GuildView_MemItem::show(const GuildMemberRecord& record) {
    record_ = record;
    const bool own = record.uid == PlayerData::get().userid;
    text("txt_name").setColor(own ? kOwnName : palette::white);
    image("Panel_bg").setPicture(own ? "new_player_bottom.png" : "Army_Ranking4.png");

    // The camp has three sources. A head code above 10 wins, then comes the record's own camp,
    // then the player's. Head 23 gives camp 2 whatever the record says, while head 3 in camp 1 is
    // completed by `headOfCamp(1, 3)`.
    int camp = record.camp.value_or(PlayerData::get().camp);
    const int head = record.head.value_or(0);
    if (head > kHeadsPerCamp) camp = head / kHeadsPerCamp;
    // Member rows show the head in the plain frame whatever frame the member wears; one that names a frame stands
    // on the camp's frame ground, one that names none on the camp's plain background.
    showPortrait(node("portrait"), {.head = head > kHeadsPerCamp ? head : headOfCamp(camp, head)});
    // Has to follow `showPortrait`, so that the camp's plain background is what remains in the
    // picture.
    if (!record.namesFrame) node("portrait").child<Sprite>("portrait_camp").setPicture(IconInfo::getCampBg(camp));
    // A rank that the table does not know shows the nearest one it does.
    image("military")
        .setPicture(IconInfo::getMilitary(MilitaryRankTemplate::nearest(record.military.value_or(1)).index));
    text("txt_name").setString(record.name.empty() ? "--" : record.name);
    // An unknown level shows as 1. The caption and the number enter the format together as one
    // argument.
    text("txt_level").setString(formatLang(levelFormat_, getLang("等级：") + std::to_string(record.level.value_or(1))));
    text("txt_power").setString(formatLang(powerFormat_, record.power));
    showModePart();
}

void GuildView_MemItem::showModePart() {
    const GuildMemberRecord& record = record_;
    const std::string today = donationText(record.donatetype, record.nodonatedaycount, todayFormat_);
    const std::string contribution = formatLang(contributeFormat_, record.totalcontribute.value_or(0));
    // A missing position counts as `kMember`. `*record.pos` is read only at `kDeputy` or below, so
    // `kMember` has to be the greater number, or an empty optional would be read. Ordinary members
    // get no title.
    const std::string position = record.pos.value_or(GuildInfo::kMember) <= GuildInfo::kDeputy
                                     ? GuildInfo::gradeName(*record.pos)
                                     : std::string();
    switch (mode_) {
        case kMembers:
            text("txt_contribute").setString(contribution);
            text("txt_pos").setString(position);
            text("txt_today").setString(today);
            node("txt_online").setVisible(record.online);
            break;
        // `setMode` leaves this label visible for applicants, so it is emptied here to keep the
        // layout's text from showing.
        case kReview: text("txt_contribute").setString(""); break;
        case kIslandHelp:
            text("txt_contribute").setString("");
            // The tick comes from the model on every fill, so a row that is reused for another
            // person does not keep the old one.
            node<CheckBox>("check_sel").setSelected(MineData::get().checkHelpUID(record.uid));
            break;
        case kWarChoose:
            text("txt_contribute").setString(contribution);
            text("txt_today").setString(today);
            node<CheckBox>("check_sel").setSelected(isChosen_ && isChosen_(record.uid));
            break;
        case kWarView:
            text("txt_contribute").setString(contribution);
            text("txt_today").setString(today);
            break;
        case kChampions: text("txt_pos").setString(position); break;
        default: break;
    }
}

// The mode and the kept message are set independently, so both are checked. A row that is not
// filled yet, or holds another kind of message, ignores the tap.
void GuildView_MemItem::onTapRow() {
    if (mode_ == kMembers) {
        if (const auto* member = std::get_if<pb::GuildMemberData>(&source_)) open(route::Guild_MemInfo{*member});
        return;
    }
    if (mode_ != kReview) return;
    const auto* applicant = std::get_if<pb::GuildApplyData>(&source_);
    if (applicant == nullptr) return;
    // Built from the message and not from `record_`, which has no VIP level and no guild name. A
    // missing military rank becomes 1, as in the row itself.
    open(route::ChatMenu{.mode = route::ChatMenu::Mode::GuildRow,
                         .uid = applicant->uid(),
                         .name = applicant->name(),
                         .head = applicant->face(),
                         .level = applicant->level(),
                         .viplevel = applicant->viplevel(),
                         .militaryrank = applicant->has_militaryrank() ? applicant->militaryrank() : 1,
                         .power = applicant->power(),
                         .guildname = applicant->guildname()});
}

void GuildView_MemItem::answer(bool accept) {
    // Also stops a tap on a row that has no uid yet, as an empty one is shorter than two
    // characters.
    if (mode_ != kReview || record_.uid.size() < 2) return;
    // Goes up at the tap, before the request is sent; a refusal leaves it unchanged.
    if (accept) ++GuildInfo::get()._cntApproval;
    GuildInfo::reqGuildApproval(record_.uid, accept ? GuildInfo::kAccept : GuildInfo::kRefuse);
}

void GuildView_MemItem::onTapCheck(bool ticked) {
    if (mode_ == kIslandHelp) {
        // The model has the last word: the uid is handed over, then the box is set from what the
        // model now reports and not from `ticked`.
        MineData::get().setHelpList(record_.uid);
        node<CheckBox>("check_sel").setSelected(MineData::get().checkHelpUID(record_.uid));
    } else if (mode_ == kWarChoose) {
        // The row does not keep the roster. It reports the uid and the new state, and a `reset`
        // event can set the box back.
        postEvent(event::GuildMemberSelected{
            .type = event::GuildMemberSelected::Type::clicked, .uid = record_.uid, .sel = ticked});
    }
}

}  // namespace zorvy
