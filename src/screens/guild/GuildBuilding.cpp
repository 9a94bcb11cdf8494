/*
 * Fills the guild donation screen and the guild science screen, whose cards each show one science
 * with its bonus, next cost and upgrade button. Both read their numbers from GuildInfo and hand
 * clicks back to it. They redraw on news: the donation screen on the guild data net message, the
 * science screen and its cards on GuildData events of different kinds. Some labels hold a format
 * in the layout, so onOpen has to save that text before the first fill overwrites it.
 */
#include "screens/guild/GuildBuilding.h"

#include <limits>

#include "components/frame/BaseInfoHelper.h"
#include "core/Lang.h"
#include "core/Time.h"
#include "core/Utils.h"
#include "core/events/GuildEvents.h"
#include "core/events/SocialEvents.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "model/guild/GuildInfo.h"
#include "model/player/PlayerData.h"
#include "model/player/PropertyKey.h"
#include "model/social/ChatData.h"
#include "protocol/guild.pb.h"
#include "tables/GuildTables.h"
#include "ui/screen/ScreenMetrics.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {
namespace {

constexpr const char* kPanels[Guild_Donation::kKinds] = {"Panel_left", "Panel_midle", "Panel_right"};
constexpr const char* kSides[Guild_Donation::kKinds] = {"L", "M", "R"};
// The upgrade button is live below this level: at 15 it can still be pressed, at 16 it cannot.
constexpr int kScienceTop = 16;
/// About the width of a science's card, which the list shares out so that only whole cards show.
constexpr float kTechCardWidth = 230;
constexpr float kTechCardGap = 5;
constexpr int kRequestGap = 5;
constexpr Color kRed = Color::rgb(0xFF0000);
constexpr int kBonusQuality = 5;

// Kept in a service rather than in Guild_Tech, so the time of the last request outlasts a closed
// screen and limits the next opening too.
struct TechRequests : Service<TechRequests> {
    std::optional<std::int64_t> last;
};

// Science ids count from 1 and the series from 0, so id 3 reads series[2]. An id outside the
// series gives 0 instead of reading past its end.
int columnOf(const std::vector<int>& series, int scienceId) {
    return scienceId >= 1 && scienceId <= static_cast<int>(series.size()) ? series[scienceId - 1] : 0;
}

}  // namespace

Guild_Donation::Guild_Donation() : ViewBaseLogic("guild/guild_donationView", SECOND_LYAER) {}

void Guild_Donation::initNetListener() {
    registerNetListener<pb::DseGuildData>([this](const pb::DseGuildData&) { updateInfo(); });
}

void Guild_Donation::onOpen() {
    for (int kind = 1; kind <= kKinds; ++kind) {
        const GuildContributeTemplate& row = GuildContributeTemplate::findOrBlank(kind);
        const std::string side = kSides[kind - 1];
        Node& panel = node(kPanels[kind - 1]);
        panel.child<Label>("Text_" + side)
            .setString(fmt::format("+{}{}\n+{}{}", row.addGuildExp, getLang("军团建设"), row.addGuildPoint,
                                   getLang("个人贡献")));
        panel.child<Label>("Text_" + side + "_2").setString(std::to_string(row.costValue));
        // The kind is captured by value because the loop variable is gone by the time of a click.
        onClick(panel.child("Button_" + side), [kind] { GuildInfo::reqGuildDonate(kind); });
    }
    closeOnClick("Button_exit");
    // Has to be made before updateInfo runs below, which reloads it without a null check.
    log_ = make<TableViewLogic<TextPieces>>(
        *this, "Panel_12", "guild/guild_donateRow",
        [](ViewBaseLogic& cell, const TextPieces& line, int) {
            CCX::transformTextWithKVs(cell.text("txt_line"), line);
        },
        ListSettings{.gap = 0, .emptyNote = "txt_empty"});
    text("txt_now_new").setString(getLang("当前："));
    text("txt_goldnum_new").setString(formatNum(PlayerData::get().gold, ",", 6));
    text("txt_domnun_new").setString(formatNum(PlayerData::get().cash, ",", 6));
    updateInfo();
}

void Guild_Donation::updateInfo() {
    // One count governs all three panels: as soon as donatetimes is above zero, every donate
    // button is disabled, whichever kind was given.
    const bool open = GuildInfo::get().getSelf().donatetimes() <= 0;
    for (int kind = 1; kind <= kKinds; ++kind) {
        node(kPanels[kind - 1]).child<Button>(std::string("Button_") + kSides[kind - 1]).setEnabled(open);
    }
    log_->reloadData(GuildInfo::get().getBuildDesc());
}

Guild_TechItem::Guild_TechItem() : ViewBaseLogic("guild/guild_TechNode") {}

// Level 0 or a level without a table row counts as a bonus of 0. For type 1 the value is divided
// by 100 as an integer, so 1250 reads " +12%" and the remainder is dropped; other types show the
// raw value.
std::string Guild_TechItem::bonusText(int scienceId, int level) {
    const GuildscienceTemplate& science = GuildscienceTemplate::findOrBlank(scienceId);
    const GuildsciencedataTemplate* row = level > 0 ? GuildsciencedataTemplate::find(level) : nullptr;
    const int value = row ? columnOf(row->science, scienceId) : 0;
    return " +" + (science.type == 1 ? std::to_string(value / 100) + "%" : std::to_string(value));
}

// The price of the next level stands in that level's own row, so a science at level 4 reads row 5.
TextPiece Guild_TechItem::costText(int scienceId, int level, int cap) {
    // The level comes from the server, and may be the last number there is.
    const GuildsciencedataTemplate* next =
        level < std::numeric_limits<int>::max() ? GuildsciencedataTemplate::find(level + 1) : nullptr;
    // Reached only when a next row exists, so at the end of the table the top-level text wins over
    // the guild's cap. With level and cap both 5 and a ratio of 2, the red text names 10.
    if (next && level == cap) {
        const int ratio = GuildscienceTemplate::findOrBlank(scienceId).ratio;
        return {getLang("军团%s可升级", level * ratio), kRed, {}};
    }
    if (next) return {std::to_string(columnOf(next->cost, scienceId)), palette::white, {}};
    return {getLang("已达等级上限"), palette::white, {}};
}

void Guild_TechItem::initEventListener() {
    registerEventListener<event::GuildData>([this](const event::GuildData& news) {
        // A card that has not been given a science yet still has no id to redraw, hence the check
        // on science_.
        if (news.kind == event::GuildData::Kind::ScienceLvUp && science_ > 0) UpdateInfo(science_);
    });
}

void Guild_TechItem::onOpen() {
    // Must be read before the first UpdateInfo, which replaces this label's text with the
    // formatted level.
    levelFormat_ = text("lv_tech").getString();
    setButtonName("Button_1", "升 级");
    // Reads science_ at the moment of the click, so a card refilled with another science upgrades
    // the one it now shows.
    onClick("Button_1", [this] { GuildInfo::get().preScienceUpgrade(science_); });
}

void Guild_TechItem::UpdateInfo(int scienceId, int /*index*/) {
    science_ = scienceId;
    const GuildInfo& guild = GuildInfo::get();
    const GuildscienceTemplate& science = GuildscienceTemplate::findOrBlank(scienceId);
    const int level = guild.getScienceLv(scienceId);
    const int cap = guild.getScienceLvMax(scienceId);
    image("pic_tech").setPicture(science.icon);
    text("name_tech").setString(science.name);
    text("lv_tech").setString(formatLang(levelFormat_, fmt::format("{}/{}", level, cap)));
    text("desc_1").setString(science.desc1);
    CCX::transformTextWithKVs(
        text("desc_2"),
        {{science.desc2, palette::white, {}}, {bonusText(scienceId, level), PropertyKey::getColor(kBonusQuality), {}}});
    const TextPiece cost = costText(scienceId, level, cap);
    text("num_cost").setString(cost.str);
    text("num_cost").setColor(cost.color.value_or(palette::white));
    // The guild's cap is not tested here; at the cap an officer's button stays enabled and only
    // the cost text tells of it.
    button("Button_1").setEnabled(guild.isOfficer() && level < kScienceTop);
}

Guild_Tech::Guild_Tech() : ViewBaseLogic("guild/guild_TechView", BASE_II_LYAER) {}

std::vector<int> Guild_Tech::listedSciences() {
    std::vector<int> ids;
    for (const GuildscienceTemplate& science : GuildscienceTemplate::all()) {
        if (science.display) ids.push_back(science.id);
    }
    return ids;
}

void Guild_Tech::initEventListener() {
    registerEventListener<event::GuildData>([this](const event::GuildData& news) {
        // Only the build total is rewritten; the cards listen for ScienceLvUp themselves.
        if (news.kind == event::GuildData::Kind::GuildData) showBuild();
    });
}

void Guild_Tech::onOpen() {
    // A reference, so the assignment below writes into the shared service and not into a copy.
    std::optional<std::int64_t>& last = TechRequests::get().last;
    // The first opening always asks; later ones ask only when more than kRequestGap has passed.
    // With a last request at 100, opening at 105 sends nothing and at 106 asks again. The screen
    // fills from the data already held either way.
    if (!last || Time::getTime() - *last > kRequestGap) {
        last = Time::getTime();
        GuildInfo::reqGuildData();
    }
    // Saved before showBuild overwrites the label that holds it.
    costFormat_ = text("Text_cost").getString();
    showBuild();
    onClick("btn_chat_new", [] { postEvent(event::Chat_Open{.label = ChatData::LABEL::GUILD}); });
    // The cards grow with a wide screen, and so does the room between them.
    const float scale = ScreenMetrics::get().PartScaleFactor;
    list_ = make<TableViewLogic<int, Guild_TechItem>>(
        *this, "Panel_2", ListSettings{.slots = 1, .gap = kTechCardGap * scale, .scale = scale});
    // Takes the card width at the same scale as the list's cards and gap, and comes before the
    // first reload.
    list_->fitWholeLines(kTechCardWidth * scale);
    list_->reloadData(listedSciences(), true);
    BaseInfoHelper::showTopBar(*this, "科 技");
}

void Guild_Tech::showBuild() {
    text("Text_cost").setString(formatLang(costFormat_, GuildInfo::get().getSelf().build()));
}

}  // namespace zorvy
