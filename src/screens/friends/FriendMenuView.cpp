/*
 * Shows a menu of actions for one friend, whose data the view holds as its own copy. Most buttons
 * go through closeThen, which closes the menu first and then runs a plain function with that data;
 * the guild invitation acts at once and leaves the menu open.
 */
#include "screens/friends/FriendMenuView.h"

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/events/FleetEvents.h"
#include "model/arena/ArenaManage.h"
#include "model/gear/CaptainData.h"
#include "model/social/PlayerActions.h"
#include "routes/SocialRoutes.h"

namespace zorvy {
namespace {

using Friend = pb::RelationData;

void showLineUp(const Friend& info) {
    if (ArenaManage::hasNpcByUID(info.uid())) return showTips(getLang("该玩家信息不可查看"));
    // A level of 0 is raised to 1 before it is stored, and it is stored before the event that
    // opens the line-up.
    CaptainData::get().setOtherPlayerLv(std::max(info.level(), 1));
    postEvent(event::TeamView_OpenView{.mT = 1, .playerID = info.uid()});
}

}  // namespace

FriendMenuView::FriendMenuView(pb::RelationData info)
    : ViewBaseLogic("friend/FriendsmenuLayer", SECOND_LYAER), info_(std::move(info)) {}

void FriendMenuView::onOpen() {
    closeOnClick();
    text("txt_title").setString(info_.name());
    closeThen("btn_1", showLineUp);
    closeThen("btn_2", [](const Friend& info) { PlayerActions::whisper(info.name()); });
    closeThen("btn_3", [](const Friend& info) {
        PlayerActions::askToBlock(info.uid(), info.name(), PlayerActions::BlockAsker::FriendMenu);
    });
    closeThen("btn_4", [](const Friend& info) { PlayerActions::askToDeleteFriend(info.uid(), info.name()); });
    closeThen("btn_message", [](const Friend& info) { open(route::WriteMessage{info.uid(), info.name()}); });
    onClick("btn_5", [this] { PlayerActions::inviteToGuild(info_.uid(), info_.camp(), info_.level()); });
}

void FriendMenuView::closeThen(std::string_view name, void (*action)(const Friend&)) {
    // The friend's data is copied into the closing callback because the view, and info_ with it,
    // may be gone when the action runs. Taking a plain function pointer keeps actions from
    // capturing the view.
    onClick(name, [this, action] { closeView([action, info = info_] { action(info); }); });
}

}  // namespace zorvy
