/*
 * Fills a list of past champions and a card for a single guild. The list shows what the model
 * already holds, asks for fresh data and is filled again when the champion news arrives. Rows and
 * card both use the text laid out in their labels as formats, so that text must be read before it
 * is overwritten.
 */
#include "screens/guildwar/GuildWar_History.h"

#include "core/Lang.h"
#include "core/events/ViewEvents.h"
#include "engine/render/Blend.h"
#include "engine/render/Sprite.h"
#include "model/guild/GuildInfo.h"
#include "model/player/IconInfo.h"
#include "model/player/PropertyKey.h"
#include "tables/GuildTables.h"
#include "ui/toolkit/CCTween.h"

namespace zorvy {
namespace {

using Of = GuildWarData::Champion::Of;

}  // namespace

GuildWar_HistoryNode::GuildWar_HistoryNode() : ViewBaseLogic("juntuanzhan/juntuanzhan_historyNode") {}

void GuildWar_HistoryNode::onOpen() {
    // Kept because UpdateInfo replaces these texts; it can then fill the same row again for
    // another champion.
    seasonFormat_ = text("Text_1").getString();
    nameFormat_ = text("Text_2").getString();
    leaderFormat_ = text("Text_2_Copy").getString();
    Sprite& halo = image("mbquanguang");
    halo.setBlend(kBlendAdditive);
    CCTween::opacityLoop(halo, .02f, .5f, .3f);
}

void GuildWar_HistoryNode::UpdateInfo(const GuildWarData::Champion& data, int idx) {
    const pb::GuildBattleData& guild = data.guild;
    image("Sprite_1").setPicture(IconInfo::getGuildMedal(guild.medal() >= 1 ? guild.medal() : 1));
    std::string half;
    // The half is named if the war was split and this champion did not win across all servers;
    // otherwise the suffix stays empty.
    if (GuildWarData::get()._regionIndex > GuildWarData::kNoHalves && data.regionIdx != Of::AllServers)
        half = getLang(data.regionIdx == Of::UpperHalf ? "[上半区]" : "[下半区]");
    // A champion's score field carries the season number. Without it the row stands in, so idx 0
    // gives 1.
    text("Text_1").setString(formatLang(seasonFormat_, guild.has_score() ? guild.score() : idx + 1) + half);
    text("Text_2").setString(formatLang(nameFormat_, guild.region(), guild.guildname()));
    text("Text_2_Copy").setString(formatLang(leaderFormat_, guild.chiefname()));
}

GuildWar_History::GuildWar_History() : ViewBaseLogic("juntuanzhan/juntuanzhan_historyLayer") {
    fullScene = true;
}

void GuildWar_History::initEventListener() {
    registerEventListener<event::GuildWarView>([this](const event::GuildWarView& news) {
        if (news.kind == event::GuildWarView::Kind::update_champion) UpdateList();
    });
}

void GuildWar_History::onOpen() {
    onClick("Button_back", [] { postEvent(event::MenuOpt_ClearVO{}); });
    closeOnClick("Button_close");
    list_ = make<TableViewLogic<GuildWarData::Champion, GuildWar_HistoryNode>>(*this, "Panel_2",
                                                                               ListSettings{.emptyNote = "Text_7"});
    // Shows the stored list at once; the answer to the request below comes back as
    // update_champion.
    UpdateList();
    GuildWarData::get().reqGuildBattleChampionList();
}

void GuildWar_History::UpdateList() {
    // News may arrive before onOpen has made the list, and is then passed over.
    if (list_) list_->reloadData(GuildWarData::get()._pkgChampionList);
}

GuildWar_GuildInfo::GuildWar_GuildInfo(const pb::GuildBattleData& data)
    : ViewBaseLogic("juntuanzhan/juntuanzhan_AGinfoLayer", SECOND_LYAER), data_(data) {}

void GuildWar_GuildInfo::onOpen() {
    closeOnClick("Button_close");
    image("Sprite_ag").setPicture(IconInfo::getGuildMedal(data_.has_medal() ? data_.medal() : 1));
    Label& name = text("Text_ag_name");
    name.setString(data_.guildname());
    Color colour = PropertyKey::getColor(data_.guildid() == GuildInfo::get().getSelfID() ? 2 : 1);
    const pb::DseGuildBattleEnemyData& enemy = GuildWarData::get()._pkgGuildWarEnemyData;
    // Tested last, so red for the current opponent overrides the colour chosen above.
    if (enemy.has_guilddata() && enemy.guilddata().guildid() == data_.guildid()) colour = GuildWarData::_clrRED;
    name.setColor(colour);

    // The label's text is both format and target, so this works once per label; a second call
    // would format the finished text.
    const auto fillOwn = [this](std::string_view label, const auto&... values) {
        Label& target = text(label);
        target.setString(formatLang(target.getString(), values...));
    };
    // Rank 0 means unranked and gets words in place of a number.
    if (data_.rank() == 0) {
        fillOwn("Text_rank_1", getLang("未上榜"));
    } else {
        fillOwn("Text_rank_1", data_.rank());
    }
    fillOwn("Text_win_times_1", data_.wintimes());
    fillOwn("Text_server_name_1", data_.region());
    fillOwn("Text_leader_name_1", data_.chiefname());
    fillOwn("Text_points_1", data_.score());
    fillOwn("Text_ag_lv_1", data_.guildlevel());
    const GuildTemplate& level = GuildTemplate::nearest(data_.has_guildlevel() ? data_.guildlevel() : 1);
    fillOwn("Text_member_num_1", data_.applycount(), level.count);
}

}  // namespace zorvy
