#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "base/Signal.h"
#include "core/Alarm.h"
#include "model/arena/GrabTreasureManager.h"
#include "net/Model.h"
#include "protocol/PacketType.h"
#include "protocol/relation.pb.h"

namespace zorvy {

/// A player on one of the five lists of the friends feature.
struct FriendEntry {
    pb::RelationData info;
    bool isonline = false;
    /// When a friend last logged in, or when a gift came.
    std::int64_t time = 0;
    /// How an enemy became one.
    int enemyType = 0;
};

/// Friends, invitations, enemies, and the challenge tokens that friends give each other once a day.
class FriendManage : public Model<FriendManage> {
public:
    /// The lists, each of which is a page of the screen.
    enum Page { _CONST_FRIEND = 1, _CONST_RECOMMEND, _CONST_INVITE, _CONST_RECIVE, _CONST_ENEMY };
    using Entries = std::vector<FriendEntry>;

    static constexpr int _CONST_OPEN_LEVEL = 20;
    static constexpr int _max_friend_num = 50;
    /// Invitations a day.
    static constexpr int _max_invite_num = 30;
    /// Tokens held.
    static constexpr int _max_rob_num = GrabTreasureManager::_max_rob_num;
    /// Revenge battles a day.
    static constexpr int _max_enemy_num = 30;

    void init();

    /// From the request for the screen until it closes.
    bool getIsOpen() const { return _isOpen; }
    /// In the order shown.
    const Entries& getListDataByIdx(Page page) const { return lists_[page - 1]; }

    // Friends.

    void invite(const std::string& uid, const std::string& name);
    /// Whether the player was invited since the recommendations came.
    bool isInvited(const std::string& uid) const { return _storeInvite.contains(uid); }
    void accept(const std::string& uid) const;
    static void refuse(const std::string& uid, const std::string& name);
    static void deleteFriend(const std::string& uid, const std::string& name);
    static void search(const std::string& name);
    static void requestRecommendations();

    // Tokens.

    void giveToken(const std::string& uid, const std::string& name);
    void giveTokenToAll() const;
    bool getFriendISsend(const std::string& uid) const { return _sendList.contains(uid); }
    bool getIsSendAll() const { return _isSendAll; }
    /// Takes a gift, which gives one back.
    void drawToken(const std::string& uid) const;
    void drawAllTokens() const;
    /// How many gifts may be taken in a day.
    static int getCanGetRobMax();
    /// Whether gifts wait, and today's limit allows one more.
    bool hasGiftToDraw() const;
    /// The same, but true while the server has not listed the gifts.
    bool mayHaveGiftToDraw() const { return !giftsListed_ || hasGiftToDraw(); }
    /// Whether one more may be taken; if not, it says why.
    bool checkRobTimes() const;
    /// For a player who has run out of tokens: opens the waiting gifts, or else the panel that sells tokens.
    void checkDrawRobTimes();

    // Revenge.

    void takeRevenge(const std::string& uid) const;
    bool checkEnemyNum() const { return _cur_enemy_num < _max_enemy_num; }
    void addEnemyNum() { _cur_enemy_num += checkEnemyNum(); }
    /// Has the open screen show its figures again.
    void refuseEnemyNum() { viewOutdated.emit(); }

    /// The age of a gift in words.
    static std::string getDesByTime(std::int64_t age);
    /// How long ago a friend was online.
    static std::string getOnlineTime(std::int64_t lastLogin);

    Signal<> viewOutdated;
    /// The page that the screen shows or is to show.
    Page _cur_label = _CONST_FRIEND;
    int _cur_friend_num = 0;
    /// By the server's last word; invitations sent since are not counted.
    int _cur_invite_num = 0;
    /// Taken from the server once a day, and counted here from then on.
    int _cur_enemy_num = 0;
    /// Gifts taken today.
    int _drawNum = 0;
    /// The friends page offers deletion in place of its usual buttons.
    bool deleteModel = false;

private:
    Entries& list(Page page) { return lists_[page - 1]; }
    bool checkRoomForFriend() const;

    void setup();
    void clear();
    void othorDay();
    void checkPlayerOnline();

    void initReplies();
    void DseFriendList_CB(const pb::DseFriendList& reply);
    void DseInvitedList_CB(const pb::DseInvitedList& reply);
    void DseRecommandInviteList_CB(const pb::DseRecommandInviteList& reply);
    void DseEnemyList_CB(const pb::DseEnemyList& reply);
    void DseRecvRobTimesList_CB(const pb::DseRecvRobTimesList& reply);
    void DseAddFriend_CB(const pb::DseAddFriend& reply);
    void DseRefuseInvite_CB(const pb::DseRefuseInvite& reply);
    void DseSendRobTimes_CB(const pb::DseSendRobTimes& reply);
    void DseFriendSendRobTimes_CB(const pb::DseFriendSendRobTimes& reply);
    void DseDrawAllRobTimes_CB(const pb::DseDrawAllRobTimes& reply);
    void leaveEmptyInvitations();

    Entries lists_[_CONST_ENEMY];
    bool _isOpen = false;
    /// The screen was asked for by a player out of tokens, so the gift list opens it.
    bool _openRob = false;
    bool giftsListed_ = false;
    bool _isSendAll = false;
    /// Today's revenge count has been taken from the server.
    bool _isAdd = false;
    /// Who has been given a token today.
    std::set<std::string> _sendList;
    std::set<std::string> _storeInvite;
    /// The receiver of the last single gift.
    std::string _tmpsend;
    Alarm onlineRefresh_;
};

}  // namespace zorvy
