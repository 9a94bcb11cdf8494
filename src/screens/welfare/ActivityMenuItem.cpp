/*
 * Draws one entry of the menu and turns a tap on it into an Activity_OpenPanel event. UpdateInfo
 * binds the node to an entry and keeps its id, which select later compares with the current
 * activity and sends. The highlight goes by currentMenuId instead, so that every oil hand-out
 * lights up the same entry.
 */
#include "screens/welfare/ActivityMenuItem.h"

#include "core/ServerConfig.h"
#include "core/events/ActivityEvents.h"
#include "model/activity/ActivityManager.h"
#include "model/player/PlayerData.h"
#include "net/NetMessageSystem.h"

namespace zorvy {
namespace {

constexpr std::size_t kShortestInviteCode = 4;

void askForInviteCode() {
    if (PlayerData::get().level < ActivityData::kInviteLevel) return;
    // A stored code of four or more characters counts as already received, so a request goes out
    // only while it is empty or shorter.
    if (ActivityData::get().getInviteFriendData().invitecode().size() >= kShortestInviteCode) return;
    pb::DceRecruitInviateCode request;
    request.set_openid(ServerConfig::get().OPEN_ID);
    sendRequest(request);
}

}  // namespace

ActivityMenuItem::ActivityMenuItem() : ViewBaseLogic("activity/Activity_leftMenuNode") {}

void ActivityMenuItem::onOpen() {
    onClick("Panel_1", [this] { select(); });
}

void ActivityMenuItem::UpdateInfo(const ActivityData::Entry& entry, int) {
    id_ = entry.id;
    const bool current = id_ == currentMenuId();
    node("Sprite_select").setVisible(current);
    image("Sprite_icon").setPicture(fmt::format("activity_icon_{}.png", id_));
    text("txt_name").setString(entry.name);
    text("txt_name").setColor(current ? palette::text : palette::muted);
    node("Sprite_yuan").setVisible(ActivityManager::GetIsHaveReward(id_));
}

void ActivityMenuItem::select() const {
    if (id_ == ActivityManager::get()._curActID) return;
    if (id_ == WelfareId::TYPE_INVITEFRIEND) askForInviteCode();
    postEvent(event::Activity_OpenPanel{id_});
}

int currentMenuId() {
    const ActivityManager& manager = ActivityManager::get();
    return manager.isOilType() ? WelfareId::TYPE_NOONOIL : manager._curActID;
}

}  // namespace zorvy
