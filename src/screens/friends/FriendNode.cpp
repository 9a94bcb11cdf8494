/*
 * Draws one row of the friends list and gives it the buttons of the page in view. UpdateInfo first
 * hides what depends on the page, then fills in the player, and lets setBtnState show and wire
 * what the current page needs. The page comes from FriendManage rather than from the entry, so it
 * must be set there before the rows are loaded. Handlers copy the player's data and do not refer
 * to the row or the entry.
 */
#include "screens/friends/FriendNode.h"

#include "components/items/Portrait.h"
#include "core/Lang.h"
#include "core/Time.h"
#include "core/Utils.h"
#include "engine/layout/Layout.h"
#include "model/player/IconInfo.h"
#include "model/social/PlayerActions.h"
#include "screens/friends/FriendMenuView.h"
#include "tables/PlayerTables.h"

namespace zorvy {

FriendNode::FriendNode() : ViewBaseLogic("friend/FriendNode") {}

void FriendNode::UpdateInfo(const FriendEntry& entry, int) {
    // A row can be filled again for another player or page, so everything optional starts hidden
    // and each page shows its own part.
    for (const char* name :
         {"btn_1", "btn_2", "btn_3", "btn_chat", "pic_invited", "Text_online_time", "time_txt", "level_txt_Copy"}) {
        node(name).setVisible(false);
    }
    // Only the friends page makes the portrait open the menu, so a handler from an earlier filling
    // has to go.
    removeClickEventListener(node("portrait"));
    showPlayer(entry.info);
    setBtnState(entry, FriendManage::get()._cur_label);
    // The layout is computed last, when the texts and the visible nodes are settled.
    reflow(getView());
}

void FriendNode::showPlayer(const pb::RelationData& info) {
    // The friend lists show the head on its camp's background, in the plain frame whatever frame the friend wears.
    showPortrait(node("portrait"), {.head = info.head(), .camp = campOf(info)});
    // The nearest rank row is used, so a rank value without a row of its own still finds a
    // picture.
    image("military").setPicture(IconInfo::getMilitary(MilitaryRankTemplate::nearest(info.militaryrank()).index));
    text("name").setString(info.name());
    text("level_num").setString(getLang("%s级", info.level()));
    text("fight_num").setString(formatNum(info.power()));
}

void FriendNode::setBtnState(const FriendEntry& entry, FriendManage::Page page) {
    const pb::RelationData& info = entry.info;
    switch (page) {
        case FriendManage::_CONST_FRIEND: return offerToFriend(entry);
        case FriendManage::_CONST_RECOMMEND:
            // A player who has been invited already shows the mark in place of the button, which
            // prevents a second invitation from this row.
            if (FriendManage::get().isInvited(info.uid())) return node("pic_invited").setVisible(true);
            offer("btn_3", "邀请", [info] { PlayerActions::addFriend(info.uid(), info.name(), info.level()); });
            return;
        case FriendManage::_CONST_INVITE:
            offer("btn_1", "拒绝", [info] { FriendManage::refuse(info.uid(), info.name()); });
            offer("btn_2", "同意", [info] { FriendManage::get().accept(info.uid()); });
            return;
        case FriendManage::_CONST_RECIVE:
            offer("btn_3", "领取并回赠", [info] { FriendManage::get().drawToken(info.uid()); });
            // The entry's time is a moment, and the remark tells how long ago it was: at 1000 with
            // an entry of 940, 60 is passed on.
            return showRemark("time_txt", FriendManage::getDesByTime(Time::getTime() - entry.time));
        case FriendManage::_CONST_ENEMY:
            offer("btn_3", "切磋", [info] { FriendManage::get().takeRevenge(info.uid()); });
            return showRemark("level_txt_Copy", getLang(entry.enemyType == 1 ? "contend_name_4" : "contend_name_3"));
    }
}

void FriendNode::offerToFriend(const FriendEntry& entry) {
    const pb::RelationData& info = entry.info;
    onClick("portrait", [info] { openScreen<FriendMenuView>(info); });
    onClick("btn_chat", [info] { PlayerActions::whisper(info.name()); }).setVisible(true);
    // In delete mode the row keeps its chat button and portrait menu, but offers deletion alone,
    // without the invitation, the gift and the online remark.
    if (FriendManage::get().deleteModel) {
        offer("btn_3", "删除", [info] { PlayerActions::askToDeleteFriend(info.uid(), info.name()); });
        return;
    }
    offer("btn_1", "邀入军团", [info] { PlayerActions::inviteToGuild(info.uid(), info.camp(), info.level()); });
    offer("btn_2", "赠挑战令", [info] {
        // The button is disabled after the offer, which always enables it, when this friend has
        // been sent a token already.
        FriendManage::get().giveToken(info.uid(), info.name());
    }).setEnabled(!FriendManage::get().getFriendISsend(info.uid()));
    // For a friend who is online the time is ignored; otherwise it is turned into a text on the
    // last visit.
    showRemark("Text_online_time", entry.isonline ? getLang("在线") : FriendManage::getOnlineTime(entry.time));
    text("Text_online_time").setColor(entry.isonline ? palette::good : palette::muted);
}

// Returns the button so that a caller can still restrict it, as the token gift does.
Button& FriendNode::offer(std::string_view name, std::string_view caption, std::function<void()> action) {
    Button& offered = button(name);
    onClick(offered, std::move(action));
    setButtonName(name, caption);
    offered.setVisible(true);
    // Undoes the disabling that an earlier filling may have left on the same button.
    offered.setEnabled(true);
    return offered;
}

void FriendNode::showRemark(std::string_view name, const std::string& remark) {
    text(name).setString(remark);
    text(name).setVisible(true);
}

}  // namespace zorvy
