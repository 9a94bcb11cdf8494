/*
 * Shows one guild and lets the player pay it homage in one of two kinds. A button only sends the
 * request; the success event runs UpdateList again, which reads the worship state anew and sets
 * both buttons by it.
 */
#include "screens/guildwar/GuildWar_Worship.h"

#include "core/Lang.h"
#include "model/guild/GuildWarData.h"
#include "model/player/IconInfo.h"
#include "routes/GuildRoutes.h"

namespace zorvy {

GuildWar_Worship::GuildWar_Worship(const pb::GuildBattleData& data)
    : ViewBaseLogic("juntuanzhan/juntuanzhan_LikeLayer", SECOND_LYAER), _data(data) {}

void GuildWar_Worship::initEventListener() {
    registerEventListener<event::GuildWarView>([this](const event::GuildWarView& news) {
        if (news.kind == event::GuildWarView::Kind::update_Worship_Success) UpdateList(_data);
    });
}

void GuildWar_Worship::onOpen() {
    closeOnClick("Button_close");
    onClick("Button_buy_1", [] { GuildWarData::reqWorship(1); });
    onClick("Button_buy_2", [] { GuildWarData::reqWorship(2); });
    onClick("Button_list", [] { open(route::GuildWar_WorshipJoinList{}); });
    // Data without a region, such as the default empty message, leave the participants' list out
    // of reach.
    button("Button_list").setEnabled(_data.has_region());
    UpdateList(_data);
}

void GuildWar_Worship::UpdateList(const pb::GuildBattleData& data) {
    // A guild without a medal is shown with medal 1.
    image("Sprite_logo").setPicture(IconInfo::getGuildMedal(data.medal() > 0 ? data.medal() : 1));
    text("Text_name").setString(data.guildname());
    // The layout's text is the format, and is filled once.
    if (!std::exchange(regionShown_, true)) {
        Label& region = text("Text_lv_num");
        region.setString(formatLang(region.getString(), data.region()));
    }
    text("Text_contri_num").setString(std::to_string(data.wintimes()));
    text("Text_leader_num").setString(data.chiefname());
    // One homage of either kind uses up both buttons, as they share this one state.
    const bool mayWorship = GuildWarData::get()._pkgGuildWarData.worship() == 0;
    for (const char* kind : {"Button_buy_1", "Button_buy_2"}) button(kind).setEnabled(mayWorship);
}

}  // namespace zorvy
