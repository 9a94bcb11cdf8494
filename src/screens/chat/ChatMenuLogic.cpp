/*
 * Fills a card about another player from the route record it was opened with, and wires its
 * buttons to PlayerActions. onOpen first completes the record, then draws it, then binds the
 * clicks, so the clicks read the same other_ that is on display. What the record lacks is taken
 * from the player's own data where the mode allows it, or shown as absent.
 */
#include "screens/chat/ChatMenuLogic.h"

#include "components/items/Portrait.h"
#include "core/Lang.h"
#include "core/Utils.h"
#include "core/events/FleetEvents.h"
#include "model/gear/CaptainData.h"
#include "model/player/AreaLinks.h"
#include "model/player/IconInfo.h"
#include "model/player/PlayerData.h"
#include "model/social/ChatData.h"
#include "model/social/PlayerActions.h"
#include "tables/PlayerTables.h"
#include "tables/RankTypes.h"

namespace zorvy {
namespace {

using Mode = route::ChatMenu::Mode;

constexpr int kRevealTaps = 4;

}  // namespace

ChatMenuLogic::ChatMenuLogic(route::ChatMenu other)
    : ViewBaseLogic("chat/ChatinteractionView", SECOND_LYAER), other_(std::move(other)) {}

void ChatMenuLogic::onOpen() {
    completeRecord();
    showRecord();
    bindActions();
}

/// Lists that hold only the player's own side leave the camp out.
void ChatMenuLogic::completeRecord() {
    if (other_.camp.value_or(0) != 0) return;
    // The tab counts only for records of Mode::Chat: a card opened from elsewhere may find any tab
    // current, which says nothing of its player.
    const int label = ChatData::get()._curLable;
    const bool inOwnChannel =
        other_.mode == Mode::Chat && (label == ChatData::LABEL::CAMP || label == ChatData::LABEL::GUILD);
    if (inOwnChannel || other_.mode == Mode::GuildCard || other_.mode == Mode::GuildRow) {
        other_.camp = PlayerData::get().camp;
    }
    const auto guild = GuildLink::get().membership();
    if (other_.mode == Mode::GuildCard && other_.guildname.empty() && guild) other_.guildname = guild->name;
}

void ChatMenuLogic::showRecord() {
    showPortrait(
        node("portrait"),
        {.head = other_.head, .camp = other_.camp, .vip = other_.viplevel >= kMarkedVipLevel ? other_.viplevel : 0});
    const int camp = other_.camp.value_or(0);
    const bool hasCamp = camp >= 1 && camp <= 3;
    node("Image_5").setVisible(hasCamp);
    if (hasCamp) image("Image_5").setPicture(IconInfo::getCampBigIcon(camp));
    image("pic_military").setPicture(IconInfo::getMilitary(MilitaryRankTemplate::nearest(other_.militaryrank).index));
    text("Text_name").setString(other_.name);
    // The layout's texts of these three are their formats.
    const auto fill = [this](std::string_view name, const std::string& value) {
        Label& label = text(name);
        // The label's text is read as the format and then overwritten by the result, so showRecord
        // can run only once for an opened layout: a second run would find no placeholder left to
        // fill.
        label.setString(formatLang(label.getString(), value));
    };
    fill("Text_level", std::to_string(other_.level));
    fill("Text_combat", formatNum(other_.power));
    fill("Text_guild", other_.guildname.empty() ? getLang("无") : other_.guildname);
    text("Text_service").setString(getLang("%s区", other_.region));
    text("Text_9").setString(other_.uid);

    const Mode mode = other_.mode;
    node("Panel_3_1").setVisible(mode != Mode::GoldIsland);
    node("Panel_3_2").setVisible(mode == Mode::GoldIsland);
    node("Button_team").setVisible(mode == Mode::GuildRow || mode == Mode::Tournament);
}

void ChatMenuLogic::bindActions() {
    closeOnClick("Button_close");
    onClick("Button_friends", [this] { PlayerActions::addFriend(other_.uid, other_.name, other_.level); });
    // The callback keeps its own copy of the name, so it needs nothing from the card, which is
    // closing by then.
    onClick("Button_chat", [this] { closeView([name = other_.name] { PlayerActions::whisper(name); }); });
    onClick("Button_forbid",
            [this] { closeView([other = other_] { PlayerActions::askToBlock(other.uid, other.name); }); });
    onClick("Button_armygroup", [this] {
        if (PlayerActions::inviteToGuild(other_.uid, other_.camp, other_.level)) closeView();
    });
    button("Button_armygroup").setEnabled(other_.mode != Mode::GuildCard && other_.mode != Mode::GuildRow);
    onClick("Button_team", [this] { showLineUp({}); });
    onClick("Button_team_2", [this] { showLineUp(RANKLIST_TYPE::MINE); });
    onClick("Panel_A", [this] { onRevealTap(0); });
    onClick("Panel_B", [this] { onRevealTap(1); });
}

void ChatMenuLogic::showLineUp(std::optional<int> rankType) const {
    // The event carries no level, so the level is left with CaptainData before the event goes out
    // and a listener can already read it.
    CaptainData::get().setOtherPlayerLv(other_.level);
    postEvent(event::TeamView_OpenView{.playerID = other_.uid, .rankType = rankType});
}

void ChatMenuLogic::onRevealTap(int panel) {
    // The count's parity names the panel that is due: from 0, A makes 1, B 2, A 3 and B 4, which
    // reveals the uid. A tap out of turn drops the count to 0 and does not itself count as a first
    // tap.
    revealTaps_ = revealTaps_ % 2 == panel ? revealTaps_ + 1 : 0;
    if (revealTaps_ == kRevealTaps) node("Text_9").setVisible(true);
}

}  // namespace zorvy
