/*
 * Turns the server's answers about friends into list contents, counters, toasts and events.
 * Replies that carry a list replace one page's entries and then post an update event; replies to
 * an action show a toast and adjust the day's marks. The handlers share the gift state: _sendList
 * records who has been given a token, _isSendAll whether the one-key gift is used, and _openRob
 * which event announces the gifts. Data is stored before the event that announces it, so a
 * listener reads the new state.
 */
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Utils.h"
#include "model/arena/ArenaManage.h"
#include "model/player/TaskData.h"
#include "model/social/ChatData.h"
#include "model/social/FriendManage.h"
#include "protocol/friend.pb.h"
#include "protocol/task.pb.h"

namespace zorvy {
namespace {

constexpr int kFriendSearch = 1;

// Both giving a token and taking a single gift come here, since taking one gives one back.
void countTokenGiven() {
    TaskData::get().changeMissionData(DailyMission::GiveToken, 1);
    postEvent(event::Friend_SendRobTimes{1});
}

// A result above 0 is a refusal whose number completes the text key: 2 looks up
// "friend_delelte_error_2". The friends list itself is left alone here.
void DseDeleteFriend_CB(const pb::DseDeleteFriend& reply) {
    if (reply.result() > 0) return showCodeTips("friend_delelte_error_", reply.result());
    showTips(getLang("已解除与%s的好友关系", reply.name()));
}

void DseInviteFriend_CB(const pb::DseInviteFriend& reply) {
    if (reply.result() > 0) {
        showCodeTips("friend_Invite_error_", reply.result());
    } else {
        showTips(getLang("已发送好友邀请，等待对方确认"));
    }
    // The invited player is marked whatever the answer, so the page shows the mark in place of the invite button.
    postEvent(event::Friend_Update{});
}

void DseDrawRobTimes_CB(const pb::DseDrawRobTimes& reply) {
    if (reply.res() > 0) return showCodeTips("friend_Draw_error_", reply.res());
    showTips(getLang("成功领取%d个挑战令", 1));
    countTokenGiven();
}

void DseSearchPlayer_CB(const pb::DseSearchPlayer& reply) {
    // A uid that is not a number names nobody.
    const std::optional<double> uid = toNumber(reply.uid());
    // The type decides whether zero is acceptable. A uid of "0" passes when searching for a
    // friend, but in the other kind of search it gives the toast that the player does not exist.
    const bool forFriends = reply.type() == kFriendSearch;
    if (!uid || (forFriends ? *uid < 0 : *uid <= 0)) return showTips(getLang("用户不存在或您输入的昵称有误。"));
    // A player who was found for befriending comes as the next list of recommendations.
    if (forFriends) return;
    // The event carries no data, so the found player has to be stored first.
    ChatData::get()._playerData = reply;
    postEvent(event::Chat_Send_Private{});
}

}  // namespace

// The member handlers name their message through their parameter; the free functions state it
// explicitly and use none of this class's private state.
void FriendManage::initReplies() {
    registerNetListener(&FriendManage::DseFriendList_CB);
    registerNetListener(&FriendManage::DseInvitedList_CB);
    registerNetListener(&FriendManage::DseRecommandInviteList_CB);
    registerNetListener(&FriendManage::DseEnemyList_CB);
    registerNetListener(&FriendManage::DseRecvRobTimesList_CB);
    registerNetListener(&FriendManage::DseAddFriend_CB);
    registerNetListener(&FriendManage::DseRefuseInvite_CB);
    registerNetListener(&FriendManage::DseSendRobTimes_CB);
    registerNetListener(&FriendManage::DseFriendSendRobTimes_CB);
    registerNetListener(&FriendManage::DseDrawAllRobTimes_CB);
    registerNetListener<pb::DseDeleteFriend>(DseDeleteFriend_CB);
    registerNetListener<pb::DseInviteFriend>(DseInviteFriend_CB);
    registerNetListener<pb::DseDrawRobTimes>(DseDrawRobTimes_CB);
    registerNetListener<pb::DseSearchPlayer>(DseSearchPlayer_CB);
}

void FriendManage::DseFriendList_CB(const pb::DseFriendList& reply) {
    // The assignment empties the stored page and yields a reference to it, so the entries pushed
    // below land in the member itself.
    Entries& friends = list(_CONST_FRIEND) = {};
    for (const pb::FriendData& each : reply.friendlist()) {
        // A login time that cannot be read as an integer becomes 0.
        friends.push_back({each.info(), each.isonline(), toInteger(each.lastlogintime()).value_or(0)});
        // One friend without a token is enough to make the one-key gift available again. If all
        // have theirs, or the list is empty, _isSendAll keeps its value.
        if (each.issend()) {
            _sendList.insert(each.info().uid());
        } else {
            _isSendAll = false;
        }
    }
    // The tuple compares from left to right: an online friend with power 100 stands before an
    // offline one with power 900, and level decides just between equal powers.
    sortOn(friends, SortOrder::Descending,
           [](const FriendEntry& each) { return std::tuple(each.isonline, each.info.power(), each.info.level()); });
    _cur_friend_num = reply.friendlist_size();
    postEvent(event::Friend_Fix_Update{});
}

// These entries hold the player's info alone; the online state, time and enemy type keep their
// defaults.
void FriendManage::DseInvitedList_CB(const pb::DseInvitedList& reply) {
    Entries& invitations = list(_CONST_INVITE) = {};
    for (const pb::InvitedData& each : reply.invitedlist()) invitations.push_back({each.invitedinfo()});
    postEvent(event::Friend_Update{});
}

void FriendManage::DseRecommandInviteList_CB(const pb::DseRecommandInviteList& reply) {
    Entries& recommended = list(_CONST_RECOMMEND) = {};
    for (const pb::RelationData& each : reply.recommandlist()) recommended.push_back({each});
    _cur_friend_num = reply.friendnum();
    _cur_invite_num = reply.invitetimes();
    // The marks belong to the previous recommendations. Without this, a player who is recommended
    // again would still show as invited.
    _storeInvite.clear();
    postEvent(event::Friend_Update{});
}

void FriendManage::DseEnemyList_CB(const pb::DseEnemyList& reply) {
    Entries& enemies = list(_CONST_ENEMY) = {};
    for (const pb::EnemyData& each : reply.enemylist())
        enemies.push_back({.info = each.info(), .enemyType = each.type()});
    // The server's last enemy is shown first.
    std::ranges::reverse(enemies);
    // The day's count comes from the first list that holds an enemy; from then on it is counted here.
    if (!enemies.empty() && !std::exchange(_isAdd, true)) {
        // Keeps the count within what checkEnemyNum expects: 45 becomes 30, which allows no more
        // battles, and -1 becomes 0. An empty list does not reach the exchange, so _isAdd stays
        // false and a later list can still supply the count.
        _cur_enemy_num = std::clamp(reply.revengetimes(), 0, _max_enemy_num);
    }
    postEvent(event::Friend_Update{});
}

void FriendManage::DseRecvRobTimesList_CB(const pb::DseRecvRobTimesList& reply) {
    Entries& gifts = list(_CONST_RECIVE) = {};
    for (const auto& each : reply.robtimeslist()) gifts.push_back({.info = each.info(), .time = each.receivetime()});
    std::ranges::reverse(gifts);
    // From here on mayHaveGiftToDraw answers from the real list instead of assuming that gifts
    // wait.
    giftsListed_ = true;
    _drawNum = std::max(reply.drawnum(), 0);
    if (_openRob) {
        postEvent(event::Friend_Update{});
    } else {
        postEvent(event::Friend_Fix_Update{});
    }
    // Comes last, when the gifts and the day's count are in place.
    ArenaManage::get().updateView();
}

void FriendManage::DseAddFriend_CB(const pb::DseAddFriend& reply) {
    if (reply.result() > 0) {
        showCodeTips("friend_Add_error_", reply.result());
    } else {
        // The new friend has not had a token yet, so the one-key gift has somebody to go to again.
        _isSendAll = false;
        showTips(getLang("添加好友成功"));
    }
    // Runs after a failure too, because the page may be empty either way.
    leaveEmptyInvitations();
}

void FriendManage::DseRefuseInvite_CB(const pb::DseRefuseInvite& reply) {
    showTips(reply.result() > 0 ? getLang("没找到这条邀请") : getLang("您已拒绝%s的好友邀请", reply.name()));
    leaveEmptyInvitations();
}

// Returns to the friends page once no invitation is left. The two callers do not remove the
// answered invitation themselves, so the test goes by the list as it stands at that moment.
void FriendManage::leaveEmptyInvitations() {
    if (!list(_CONST_INVITE).empty()) return;
    _cur_label = _CONST_FRIEND;
    postEvent(event::Friend_Update{});
}

void FriendManage::DseSendRobTimes_CB(const pb::DseSendRobTimes& reply) {
    if (reply.res() > 0) return showCodeTips("friend_Rob_error_", reply.res());
    // The reply is read just for its name; the uid to mark comes from _tmpsend, which must still
    // hold the receiver of this gift.
    _sendList.insert(_tmpsend);
    // No toast for a single gift once the one-key gift is used.
    if (!_isSendAll) showTips(getLang("已成功赠送1个挑战令给%s", reply.name()));
    postEvent(event::Friend_Fix_Update{});
    countTokenGiven();
}

void FriendManage::DseFriendSendRobTimes_CB(const pb::DseFriendSendRobTimes& reply) {
    // Answered at all, the one-key gift is used for the day. Unlike the other friend replies, only 0 is a success.
    _isSendAll = true;
    if (reply.res() != 0) return;
    // Marks everyone on the page, so that getFriendISsend agrees with the one-key gift. After any
    // other result than 0 nobody is marked and no event is posted.
    for (const FriendEntry& each : list(_CONST_FRIEND)) _sendList.insert(each.info.uid());
    showTips(getLang("赠送成功"));
    postEvent(event::Friend_Fix_Update{});
}

void FriendManage::DseDrawAllRobTimes_CB(const pb::DseDrawAllRobTimes& reply) {
    // Zero gifts taken is reported as a full stock of tokens, and nothing is counted.
    if (reply.successdraw() <= 0) return showTips(getLang("已有挑战令数量达到上限，不可领取"));
    if (!_isSendAll) sendRequest(pb::DceAchievementData{});
    // Each gift taken counts as a token given, so taking 4 advances the daily mission by 4.
    TaskData::get().changeMissionData(DailyMission::GiveToken, reply.successdraw());
    showTips(getLang("成功领取%d个挑战令", reply.successdraw()));
}

}  // namespace zorvy
