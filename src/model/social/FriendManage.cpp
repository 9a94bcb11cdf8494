/*
 * Runs the friend window's requests: the lists it loads on opening, friendships, gifts of tokens
 * and revenge. The limits are checked here first, so that a request bound to fail ends in a tip.
 * _isOpen decides whether Friend_Update shows the window again, and the daily flags and counts are
 * cleared by othorDay, which then posts that event itself.
 */
#include "model/social/FriendManage.h"

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Time.h"
#include "core/events/AppEvents.h"
#include "core/events/BattleEvents.h"
#include "core/events/SocialEvents.h"
#include "model/player/AreaLinks.h"
#include "model/player/PlayerData.h"
#include "protocol/chat.pb.h"
#include "protocol/friend.pb.h"
#include "routes/ArenaRoutes.h"
#include "routes/Router.h"
#include "routes/SocialRoutes.h"
#include "tables/BattleTypes.h"
#include "tables/GuildTables.h"

namespace zorvy {
namespace {

/// The guild science that raises the daily limit of gifts.
constexpr int kGiftScience = 5;
constexpr int kFriendSearch = 1;
constexpr int kDaysInWeek = 7;

template <class Request>
void sendAbout(const std::string& uid, const std::string& name = {}) {
    Request request;
    request.set_uid(uid);
    // The name is set only on message types that have such a field, which lets one template serve
    // them all.
    if constexpr (requires { request.name(); }) request.set_name(name);
    sendRequest(request);
}

}  // namespace

void FriendManage::init() {
    initReplies();
    registerEventListener<event::Friend_Open>([this] { setup(); });
    registerEventListener<event::Friend_Close>([this] { clear(); });
    registerEventListener<event::Another_Day_Real>([this] { othorDay(); });
    registerEventListener<event::Friend_Update>([this] {
        // Without this test an update that arrives after closing would bring the window back.
        if (_isOpen) open(route::FriendView{});
    });
}

void FriendManage::setup() {
    _isOpen = true;
    sendRequest(pb::DceFriendList{});
    sendRequest(pb::DceInvitedList{});
    requestRecommendations();
    sendRequest(pb::DceRecvRobTimesList{});
    sendRequest(pb::DceEnemyList{});
    checkPlayerOnline();
}

void FriendManage::checkPlayerOnline() {
    // The callback sets the timer anew after each request, so the friend list, and with it who is
    // online, is fetched every hour.
    onlineRefresh_.set(kSecondsPerHour, [this] {
        sendRequest(pb::DceFriendList{});
        checkPlayerOnline();
    });
}

void FriendManage::clear() {
    _isOpen = false;
    _openRob = false;
    _cur_label = _CONST_FRIEND;
}

void FriendManage::othorDay() {
    _isSendAll = false;
    _isAdd = false;
    _drawNum = 0;
    _sendList.clear();
    postEvent(event::Friend_Update{});
}

// Friends.

bool FriendManage::checkRoomForFriend() const {
    if (_cur_friend_num < _max_friend_num) return true;
    showTips(getLang("您的好友已达到上限，不能继续添加好友"));
    return false;
}

void FriendManage::invite(const std::string& uid, const std::string& name) {
    // Room for a friend is checked before the day's invitations, so with both used up the tip
    // speaks of the friend limit.
    if (!checkRoomForFriend()) return;
    if (_cur_invite_num >= _max_invite_num) return showTips(getLang("您已达到今日邀请好友上限"));
    sendAbout<pb::DceInviteFriend>(uid, name);
    _storeInvite.insert(uid);
}

void FriendManage::accept(const std::string& uid) const {
    if (checkRoomForFriend()) sendAbout<pb::DceAddFriend>(uid);
}

void FriendManage::refuse(const std::string& uid, const std::string& name) {
    sendAbout<pb::DceRefuseInvite>(uid, name);
}

void FriendManage::deleteFriend(const std::string& uid, const std::string& name) {
    sendAbout<pb::DceDeleteFriend>(uid, name);
}

void FriendManage::search(const std::string& name) {
    pb::DceSearchPlayer request;
    request.set_type(kFriendSearch);
    request.set_name(name);
    sendRequest(request);
}

void FriendManage::requestRecommendations() {
    sendRequest(pb::DceRecommandInviteList{});
}

// Tokens.

void FriendManage::giveToken(const std::string& uid, const std::string& name) {
    _tmpsend = uid;
    sendAbout<pb::DceSendRobTimes>(uid, name);
}

void FriendManage::giveTokenToAll() const {
    pb::DceFriendSendRobTimes request;
    for (const FriendEntry& each : getListDataByIdx(_CONST_FRIEND)) {
        // Friends who already got a token are left out; if nobody remains, a tip replaces the
        // request.
        if (getFriendISsend(each.info.uid())) continue;
        pb::RelationData& receiver = *request.add_relationdata();
        receiver.set_uid(each.info.uid());
        receiver.set_name(each.info.name());
    }
    if (_isSendAll || request.relationdata().empty()) return showTips(getLang("没有可赠送的好友"));
    sendRequest(request);
}

void FriendManage::drawToken(const std::string& uid) const {
    if (checkRobTimes()) sendAbout<pb::DceDrawRobTimes>(uid);
}

void FriendManage::drawAllTokens() const {
    if (checkRobTimes()) sendRequest(pb::DceDrawAllRobTimes{});
}

// The base limit plus the bonus of the guild science: a base of 20 and a bonus of 3 give 23.
// Without a row for the level the bonus is 0.
int FriendManage::getCanGetRobMax() {
    const auto* science = GuildsciencedataTemplate::find(GuildLink::get().scienceLevel(kGiftScience));
    return _max_rob_num + (science ? science->science[kGiftScience] : 0);
}

bool FriendManage::hasGiftToDraw() const {
    return !getListDataByIdx(_CONST_RECIVE).empty() && _drawNum < getCanGetRobMax();
}

bool FriendManage::checkRobTimes() const {
    const int limit = getCanGetRobMax();
    // One limit bounds both the tokens held and those drawn today. With a limit of 10, holding 9
    // after 9 draws passes; holding 10 fails whatever was drawn, and that tip takes precedence.
    // Drawing all needs no more than room for one.
    const bool full = PlayerData::get().rob >= limit;
    if (!full && _drawNum < limit) return true;
    showTips(getLang(full ? "已有挑战令数量达到上限，不可领取" : "已达今日领取上限"));
    return false;
}

void FriendManage::checkDrawRobTimes() {
    // Gifts come first: the window state is set to the received tab before its list is requested.
    // Only without gifts is the panel for using items tried, and the tip is the last resort.
    if (hasGiftToDraw()) {
        _openRob = true;
        _isOpen = true;
        _cur_label = _CONST_RECIVE;
        sendRequest(pb::DceRecvRobTimesList{});
    } else if (canOpen<route::GrabPlunderUsePanel>()) {
        open(route::GrabPlunderUsePanel{});
    } else {
        showTips(getLang("挑战令不足"));
    }
}

void FriendManage::takeRevenge(const std::string& uid) const {
    if (!checkEnemyNum()) return showTips(getLang("已达今日复仇上限"));
    postEvent(event::Battle_Enter{.targetID = uid, .type = BATTLE_TYPE_ENEMY});
}

// Times in words.

std::string FriendManage::getDesByTime(std::int64_t age) {
    constexpr const char* kAges[] = {"今天", "一天前", "两天前", "3天前", "4天前", "5天前", "6天前", "一周前"};
    // One second is taken off so that a full day still counts as today: 86400 gives index 0, 86401
    // gives 1. Ages of 0 or less also give 0, and the cap of 7 is the last entry.
    return getLang(kAges[std::min<std::int64_t>((std::max<std::int64_t>(age, 1) - 1) / kSecondsPerDay, kDaysInWeek)]);
}

std::string FriendManage::getOnlineTime(std::int64_t lastLogin) {
    const std::int64_t age = Time::getTime() - std::max<std::int64_t>(lastLogin, 0);
    // Under a day the hours are at least 1, so 30 minutes, or a login time ahead of the clock,
    // reads as 1.
    if (age < kSecondsPerDay) return getLang("小时前在线", std::max<std::int64_t>(age / kSecondsPerHour, 1));
    // Days stop at 7, so 10 days reads as 7, and so does a login time of 0.
    return getLang("天前在线", std::min<std::int64_t>(age / kSecondsPerDay, kDaysInWeek));
}

}  // namespace zorvy
