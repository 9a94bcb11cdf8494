/*
 * Fills a ranking screen with a normal and an elite tab. Choosing a tab stores the stage kind,
 * swaps the star picture and requests that list; the rows and the player's own place and stars
 * change only when the server's reply arrives. Each row takes its star picture from the stored
 * kind and its medal, shine and texts from the player entry.
 */
#include "screens/campaign/Campaign_Rank_ViewLogic.h"

#include "components/effects/Effects.h"
#include "core/Lang.h"
#include "core/events/MenuEvents.h"
#include "core/events/ViewEvents.h"
#include "model/arena/RankData.h"
#include "model/modes/PveData.h"
#include "screens/campaign/EliteAccess.h"

namespace zorvy {
namespace {

constexpr int kEliteTab = 1;
constexpr int kPlacesWithMedal = 3;
constexpr Effect kShines[kPlacesWithMedal] = {Effect::frame_rank1, Effect::frame_rank2, Effect::frame_rank3};

// A missing field shows as "-", so that the protocol's default of 0 is not read as a real level or
// power.
std::string numberOrDash(bool present, int number) {
    return present ? std::to_string(number) : "-";
}

/// The first three places shine, each in its own colour; a row refilled for another place drops its former shine.
void showShine(ViewBaseLogic& row, int place) {
    // The children are walked in a copy, so closing a view inside the loop can't disturb the walk.
    for (const Ref<Node>& child : std::vector(row.getView().getChildren())) {
        if (auto* shine = dynamic_cast<EffectView*>(child->getOwner())) shine->closeView();
    }
    // Place 1 takes kShines[0] and place 3 takes kShines[2]; place 0 or 4 is left without a shine.
    if (place >= 1 && place <= kPlacesWithMedal) openEffect(row.getView(), kShines[place - 1]);
}

}  // namespace

Campaign_Rank_ViewLogic::Campaign_Rank_ViewLogic() : ViewBaseLogic("Campaign_rank") {
    fullScene = true;
}

void Campaign_Rank_ViewLogic::initNetListener() {
    registerNetListener<pb::DseRankList>([this](const pb::DseRankList& reply) { onDseRankList(reply); });
}

void Campaign_Rank_ViewLogic::onOpen() {
    closeOnClick("btn_return");
    onClick("btn_close", [] {
        postEvent(event::MenuOpt_ClearVO{});
        postEvent(event::Menu_Show{});
    });
    // These zeros stand until the first reply. They stay until a tap if the screen opens on elite
    // stages for a player below the elite level.
    text("text_des").setString(getLang("当前排名") + " 0");
    text("text_des1").setString(getLang("我的星数 %s", 0));
    // The list is made before a tab is selected, because the reply to the request that a selection
    // sends is written into rows_.
    rows_ = make<TableViewLogic<pb::RankPlayer>>(
        *this, "Panel_cc", "Campaign_ranknode",
        [this](ViewBaseLogic& row, const pb::RankPlayer& player, int) { showRow(row, player); },
        ListSettings{.gap = 0, .emptyNote = "txt_empty"});

    tabs_ = make<TabGroup>(*this, std::vector<std::string>{"button_normal", "button_hard"},
                           [this](int tab) { SwitchMenu(tab == kEliteTab ? StageKind::Elite : StageKind::Normal); });
    // The normal tab may be entered freely. For the elite tab the check also shows the tip that
    // tells the player why it stays shut.
    tabs_->mayEnter = [](int tab) { return tab != kEliteTab || checkEliteLevel(); };
    tabs_->retap = true;
    // Below the elite level the screen opens on the normal tab, but asks for nothing until the player taps it.
    if (PveData::get()._curType != StageKind::Elite) {
        tabs_->select(0);
    } else if (checkEliteLevel()) {
        tabs_->select(kEliteTab);
    }
}

const char* Campaign_Rank_ViewLogic::starPicture() const {
    return kind_ == StageKind::Normal ? "pve_star_default.png" : "pve_star_highlighted.png";
}

void Campaign_Rank_ViewLogic::SwitchMenu(StageKind kind) {
    // The kind is stored first, since starPicture() reads it here and again for each row.
    kind_ = kind;
    image("img_star").setPicture(starPicture());
    RankData::requestList(kind == StageKind::Normal ? RankData::_CONST_COMMON : RankData::_CONST_CREAM);
}

void Campaign_Rank_ViewLogic::onDseRankList(const pb::DseRankList& reply) {
    // Types above the elite list's are dropped before anything on the screen changes.
    if (reply.type() > RankData::_CONST_CREAM) return;
    // Rank 0 means that the player is not on the list, so words take the place of the number.
    const std::string rank = reply.rank() == 0 ? getLang("未上榜") : std::to_string(reply.rank());
    text("text_des").setString(getLang("当前排名") + " " + rank);
    text("text_des1").setString(getLang("我的星数 %s", reply.score()));
    RankData::get().setRankCurLabel(reply.type() == RankData::_CONST_COMMON ? RankData::_CONST_COMMON
                                                                            : RankData::_CONST_CREAM);
    rows_->reloadData({reply.data().list().begin(), reply.data().list().end()});
}

void Campaign_Rank_ViewLogic::showRow(ViewBaseLogic& row, const pb::RankPlayer& player) const {
    const bool hasMedal = player.rank() >= 1 && player.rank() <= kPlacesWithMedal;
    // Medal and number exclude each other: place 2 gets "badge/place_2" and an empty text, place 7
    // no picture and "7". Both are set each time, because a row may have shown another place
    // before.
    row.image("img_place").setPicture(hasMedal ? fmt::format("badge/place_{}", player.rank()) : "");
    row.text("text_rank").setString(hasMedal ? "" : std::to_string(player.rank()));
    showShine(row, player.rank());
    row.text("text_name").setString(player.has_name() ? player.name() : "-");
    row.text("text_lv").setString(getLang("等级 %s", numberOrDash(player.has_level(), player.level())));
    row.text("text_battlepower").setString(getLang("战力 %s", numberOrDash(player.has_power(), player.power())));
    row.image("img_star").setPicture(starPicture());
    row.text("text_star").setString(std::to_string(player.score()));
}

}  // namespace zorvy
