/*
 * Fills the head nodes of the brackets with players and opens a line-up when one is tapped.
 * GT_Head switches between a portrait and an empty-seat picture, while GT_HeadBig does the same
 * for the champion with a question mark. Both keep a copy of the player for the tap handler, and
 * both save the layout's server text as a pattern before a player's text replaces it. The nodes
 * belong to the layout and are only pointed to, so they must outlive the heads.
 */
#include "screens/peak/GT_Head.h"

#include <cmath>

#include <fmt/format.h>

#include "core/EventSystem.h"
#include "core/Lang.h"
#include "core/events/FleetEvents.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "model/gear/CaptainData.h"
#include "model/modes/GlobalTournamentData.h"
#include "model/player/IconInfo.h"
#include "model/player/PlayerData.h"
#include "tables/PeakTables.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {
namespace {

constexpr Color kOwnName{92, 237, 47};
constexpr Color kOtherName{255, 255, 255};

// The group is the head number without its last digit: head 23 gives 2.
int campOf(int head) {
    return head / 10;
}

}  // namespace

void showPeakLineUp(const pb::GlobalContestPlayerData& player) {
    if (player.uid() == PlayerData::get().userid) return;
    // Stored before the event goes out, so that the level is in place for the view being opened; a
    // player without one counts as level 1.
    CaptainData::get().setOtherPlayerLv(player.has_level() ? player.level() : 1);
    postEvent(event::TeamView_OpenView{.mT = 1, .playerID = player.uid(), .rankType = 1});
}

GT_Head::GT_Head(ViewBaseLogic& owner, Node& node, int idx, int mode, int nullFlag)
    : node_(&node), _idx(idx), _mode(mode), _nullFlag(nullFlag) {
    find("leitai_lose").setVisible(false);
    // The handler holds this head's address, so a head must not be moved once built. The bracket
    // view keeps its heads in unique_ptr, which leaves them in place when the vector grows.
    owner.onClick(find("bg_head"), [this] { tapped(); });
    servertxt = node_->child<Label>("Text_server").getString();
    tSupport_fmt = "%s" + getLang("支持");
    setMode(_mode);
}

Node& GT_Head::find(std::string_view name) const {
    return node_->child(name);
}

// Shows exactly the part that fits the mode. It also hides the support text, so setSupportedNum
// has to come after it.
void GT_Head::setMode(int mode) {
    _mode = mode;
    find("bg_tank_1").setVisible(mode == join);
    find("bg_tank_2").setVisible(mode == challenge);
    find("bg_head").setVisible(mode == portrait);
    find("pic_rank").setVisible(mode == placeholder);
    find("Text_support").setVisible(false);
}

// Decides between portrait and empty seat by the player's validity alone, whatever mode was set
// before.
void GT_Head::setPlayer(const pb::GlobalContestPlayerData* data) {
    _data = data ? std::optional(*data) : std::nullopt;
    _vaild = GlobalTournamentData::isValidUser(data);
    if (!_vaild) {
        // The flag is part of the file name: 32 gives leitai_32q.png.
        node_->child<Sprite>("pic_rank").setPicture(fmt::format("leitai_{}q.png", _nullFlag));
        find("pic_rank").setVisible(true);
        find("bg_head").setVisible(false);
        node_->child<Label>("Text_name").setString("");
        node_->child<Label>("Text_server").setString("");
        return;
    }
    if (data->has_head()) node_->child<Sprite>("bg_head").setPicture(IconInfo::getCampBg(campOf(data->head())));
    // A player without a head gets portrait 1.
    node_->child<Sprite>("pic_head").setPicture(IconInfo::getHeadImage(data->has_head() ? data->head() : 1));
    Label& name = node_->child<Label>("Text_name");
    name.setString(data->name());
    name.setColor(data->uid() == PlayerData::get().userid ? kOwnName : kOtherName);
    node_->child<Label>("Text_server").setString(data->has_region() ? formatLang(servertxt, data->region()) : "");
    find("pic_rank").setVisible(false);
    find("bg_head").setVisible(true);
}

void GT_Head::setSupportedNum(std::optional<int> n) {
    Label& label = node_->child<Label>("Text_support");
    label.setString(formatLang(tSupport_fmt, n.value_or(0)));
    const int step = GlobalTournamentManager::get().getCurStep();
    // Visible only in step 12 or 26, and there only while roundnum has not risen above zero. No
    // number counts as 0.
    label.setVisible((step == 12 || step == 26) && GlobalTournamentData::get().getEnterData().roundnum() <= 0);
}

void GT_Head::setLift(bool b) {
    find("bg_head").setGrey(!b);
    find("pic_head").setGrey(!b);
    // An empty seat shows this picture instead of the portrait, so both kinds are greyed and
    // either one looks right.
    find("pic_rank").setGrey(!b);
    find("leitai_lose").setVisible(!b);
}

void GT_Head::tapped() const {
    // Both tests are needed: _data may hold a player who is not valid.
    if (_vaild && _data) showPeakLineUp(*_data);
}

GT_HeadBig::GT_HeadBig(ViewBaseLogic& owner, Node& node, int idx) : node_(&node), _idx(idx) {
    servertxt = node_->child<Label>("Text_server").getString();
    node_->child<Label>("Text_3").setString("?");
    owner.onClick(find("bg_person"), [this] {
        if (GlobalTournamentData::isValidUser(_data ? &*_data : nullptr)) showPeakLineUp(*_data);
    });
    // The question mark was set once above; from here on only its visibility changes. The seat
    // stays hidden until the first setPlayer.
    find("Text_3").setVisible(false);
    find("bg_person").setVisible(false);
    find("Text_2").setVisible(false);
    tSupport_fmt = getLang("支持数") + "：%s";
}

Node& GT_HeadBig::find(std::string_view name) const {
    return node_->child(name);
}

void GT_HeadBig::setPlayer(const pb::GlobalContestPlayerData* data) {
    _data = data ? std::optional(*data) : std::nullopt;
    // Each call hides the winner's mark again, so a caller who wants it must show it through
    // picWin() afterwards.
    find("pic_win").setVisible(false);
    find("bg_person").setVisible(true);
    if (!GlobalTournamentData::isValidUser(data)) return setNull();
    find("Text_3").setVisible(false);
    find("pic_person").setVisible(true);
    // 0 stands for a missing head, and both pictures then fall back to number 1.
    const int head = data->has_head() ? data->head() : 0;
    node_->child<Sprite>("bg_person").setPicture(IconInfo::getCampBigBg(head > 0 ? campOf(head) : 1));
    node_->child<Sprite>("pic_person").setPicture(IconInfo::getRolePortrait(head > 0 ? head : 1));
    node_->child<Label>("Text_1").setString(data->name());
    node_->child<Label>("Text_server").setString(data->has_region() ? formatLang(servertxt, data->region()) : "");
}

void GT_HeadBig::setNull() {
    node_->child<Sprite>("bg_person").setPicture(IconInfo::getCampBigBg(1));
    find("pic_person").setVisible(false);
    node_->child<Label>("Text_1").setString("");
    node_->child<Label>("Text_server").setString("");
    find("Text_3").setVisible(true);
}

void GT_HeadBig::setSupportedNum(int n) {
    Label& label = node_->child<Label>("Text_2");
    label.setVisible(n > 0);
    const int percent = GlobalTournamentData::getBaseTemplateData().worshipPercent;
    // Adding 9999 before dividing rounds up: 3 supporters at 15000 give 54999 / 10000 = 5 rather
    // than 4. The cast comes before the multiplication, so a large count cannot overflow an int.
    const long long shown = (static_cast<long long>(n) * percent + 9999) / 10000;
    label.setString(formatLang(tSupport_fmt, shown));
}

}  // namespace zorvy
