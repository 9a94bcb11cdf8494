/*
 * Shows one guild as a row, filled either from a guild record or from an entry of the guild war's
 * ranking, with a mode that decides which extra nodes appear. Both ways of filling it store the
 * guild, draw the shared part through `showCommon` and then add what the mode needs, so the extras
 * must come after the shared part. The row has to be opened first, because opening saves the
 * layout's label texts as formats before any row text replaces them. The join button uses the
 * stored guild's id both for its caption and for its request.
 */
#include "components/guild/GuildView_GroupItem.h"

#include "core/Lang.h"
#include "engine/widgets/Button.h"
#include "model/guild/GuildInfo.h"
#include "model/player/IconInfo.h"
#include "model/player/PlayerData.h"
#include "tables/GuildTables.h"
#include "ui/screen/ScreenMetrics.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {
namespace {

constexpr Color kLevelColour = Color::rgb(0xFF9100);
constexpr int kPlacesWithMark = 3;
constexpr int kBracketPlaces = 16;
constexpr Size kBracketBox{96, 78};

}  // namespace

GuildView_GroupItem::GuildView_GroupItem(int mode) : GuildView_GroupItem(mode, "guild/guild_itemView") {}

GuildView_GroupItem::GuildView_GroupItem(int mode, std::string layout)
    : ViewBaseLogic(std::move(layout)), mode_(mode) {}

Size GuildView_GroupItem::getSize() {
    // A wide screen gives a row more room across, not more height.
    Size size = node("Panel_bg").getContentSize();
    size.width *= ScreenMetrics::get().PartScaleFactor;
    return size;
}

std::string GuildView_GroupItem::bracketBadge(int rankSeason) {
    if (rankSeason <= 0) return {};
    // The number is a place and the picture a stage: 2 gives "leitai_1q2.png", 3 and 4 give
    // "leitai_4q.png", and 9 or more gives "leitai_16q.png".
    const char* stage = rankSeason == 1   ? "1q"
                        : rankSeason == 2 ? "1q2"
                        : rankSeason <= 4 ? "4q"
                        : rankSeason <= 8 ? "8q"
                                          : "16q";
    return fmt::format("leitai_{}.png", stage);
}

std::string GuildView_GroupItem::memberCount(int count, int level) {
    const GuildTemplate* row = GuildTemplate::find(level);
    return row ? getLang("成员 : %d/%d", count, row->count) : getLang("成员 : %d", count);
}

void GuildView_GroupItem::onOpen() {
    regionFormat_ = text("txt_region").getString();
    levelFormat_ = text("txt_level").getString();
    scoreFormat_ = text("txt_score").getString();
    node("camp_icon").setVisible(mode_ == kList);
    node("Button_1").setVisible(mode_ == kJoin);
    node("war_group").setVisible(mode_ == kRanking);
    // Stays hidden until a ranking entry brings a badge.
    node("img_bracket").setVisible(false);
    onClick("Button_1", [this] { onJoin(); });
}

void GuildView_GroupItem::UpdateInfo(const pb::GuildData& guild, int index) {
    guild_ = guild;
    showCommon({.name = guild.name(),
                .level = guild.level(),
                .membercount = guild.membercount(),
                .medal = guild.medal(),
                .chiefname = guild.chiefname(),
                .build = guild.build(),
                .notice = guild.annoucement()},
               index + 1);
    // A guild that names no camp gets the icon of camp 1.
    if (mode_ == kList) image("camp_icon").setPicture(IconInfo::getCampBigIcon(guild.has_camp() ? guild.camp() : 1));
    if (mode_ == kJoin) showJoinButton();
}

void GuildView_GroupItem::UpdateInfo(const GuildRankEntry& entry, int index) {
    const pb::GuildBattleData& guild = entry.guild;
    // A row can be filled more than once, so the fields of the former guild have to go. Only the
    // id and the name are set again, so `getGuild` returns no more than these after a ranking
    // entry.
    guild_.Clear();
    guild_.set_id(guild.guildid());
    guild_.set_name(guild.guildname());
    const int place = index + 1;
    showCommon({.name = guild.guildname(),
                .level = guild.guildlevel(),
                .membercount = guild.membercount(),
                .medal = guild.medal(),
                .chiefname = guild.chiefname()},
               place);
    if (mode_ != kRanking) return;
    // In the ranking the labels change roles: `txt_build` holds the level and `txt_level` the
    // wins. `showCommon` has just written the build value and would undo this if it ran later.
    text("txt_build").setString(formatLang(levelFormat_, guild.guildlevel()));
    text("txt_level").setString(getLang("胜场：%s", guild.wintimes()));
    text("txt_region").setString(formatLang(regionFormat_, guild.region()));
    text("txt_score").setString(formatLang(scoreFormat_, guild.score()));
    // The row's place only decides whether a badge may appear; its picture comes from
    // `rankSeason`. Row 5 with `rankSeason` 2 shows the runner-up's badge, and row 17 shows none.
    const std::string badge = place <= kBracketPlaces ? bracketBadge(entry.rankSeason) : std::string();
    node("img_bracket").setVisible(!badge.empty());
    if (badge.empty()) return;
    // The badge replaces the mark or the number that `showCommon` has just set.
    node("img_place").setVisible(false);
    text("txt_place").setString("");
    CCX::setNodeImg(image("img_bracket"), badge, CCX::ScaleMode::Cover, kBracketBox);
}

void GuildView_GroupItem::showCommon(const Shown& shown, int place) {
    // Places 1 to 3 have a mark and a background of their own. Place 4 and later show the number
    // and share "Army_Ranking4.png".
    const bool marked = place >= 1 && place <= kPlacesWithMark;
    node("img_place").setVisible(marked);
    if (marked) image("img_place").setPicture(fmt::format("new_juntuan-no{}.png", place));
    text("txt_place").setString(marked ? "" : std::to_string(place));
    image("Panel_bg").setPicture(fmt::format("Army_Ranking{}.png", marked ? place : kPlacesWithMark + 1));
    image("medal").setPicture(IconInfo::getGuildMedal(shown.medal));

    TextPieces name{{shown.name, palette::white, {}}};
    // Ranking rows leave the level out of the name, since they show it in a label of its own.
    if (mode_ != kRanking) name.push_back({getLang("(%s级)", shown.level), kLevelColour, {}});
    CCX::transformTextWithKVs(text("txt_name"), name);
    text("txt_member").setString(memberCount(shown.membercount, shown.level));
    text("txt_chief").setString(getLang("军团长 : %s", shown.chiefname));
    text("txt_build").setString(getLang("建设 : %s", shown.build));
    text("txt_notice").setString(shown.notice);
}

void GuildView_GroupItem::showJoinButton() {
    auto& join = button("Button_1");
    // The button appears only for a guild of the player's own camp.
    join.setVisible(guild_.camp() == PlayerData::get().camp);
    const bool applied = GuildInfo::get()._pkgJoinToList.contains(guild_.id());
    join.setPictures("new_btn_104.png", "new_btnlight_104.png", "new_btn_104.png");
    join.setCaption(getLang(applied ? "取消" : "加入"));
}

void GuildView_GroupItem::onJoin() {
    // The list is read again at the tap, so the request follows the current state and not the
    // caption drawn earlier.
    if (GuildInfo::get()._pkgJoinToList.contains(guild_.id())) {
        GuildInfo::reqGuildCancelApply(guild_.id());
    } else {
        GuildInfo::reqGuildApply(guild_.id());
    }
}

}  // namespace zorvy
