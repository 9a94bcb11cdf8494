/*
 * Feeds friend, gift, enemy and search replies to the friend model and checks the sorted lists,
 * the daily limits, the toasts and the pages opened. A pushed list replaces what the model held,
 * so a test pushes its list first, acts on it and then pushes the reply to that action. Result
 * codes follow no single rule: the gift to all friends succeeds at 0 alone, so replies are checked
 * kind by kind.
 */
#include "core/Time.h"
#include "core/events/AppEvents.h"
#include "core/events/SocialEvents.h"
#include "model/social/FriendManage.h"
#include "protocol/friend.pb.h"
#include "routes/ArenaRoutes.h"
#include "routes/SocialRoutes.h"
#include "tests/support/ModelTest.h"

namespace zorvy {
namespace {

class FriendTest : public ModelTest {
protected:
    FriendTest() { friends.init(); }

    FriendManage& friends = FriendManage::get();
    Opened<route::FriendView> pages;
};

TEST_F(FriendTest, ListsThoseOnlineFirstThenByPowerAndLevel) {
    server.push<pb::DseFriendList>(R"(
        friendlist { info { uid: "a" power: 900 } lastlogintime: "junk" }
        friendlist { info { uid: "b" power: 10 level: 20 } isonline: true }
        friendlist { info { uid: "c" power: 10 level: 30 } isonline: true }
        friendlist { info { uid: "d" power: 50 } isonline: true })");
    std::string order;
    for (const FriendEntry& each : friends.getListDataByIdx(FriendManage::_CONST_FRIEND)) order += each.info.uid();
    // a has the most power but is offline, so it comes last. d leads those online with 50, and c
    // beats b by level at equal power. A login time that is no number must not upset the list.
    EXPECT_EQ(order, "dcba");
}

TEST_F(FriendTest, OnlyGiftsThatSucceededAreRecorded) {
    Heard<event::Friend_SendRobTimes> counted;
    server.push<pb::DseFriendList>(
        R"(friendlist { info { uid: "a" } isSend: true } friendlist { info { uid: "b" } } friendlist { info { uid: "c" } })");
    // a already has its gift, so b and c remain. The single gift and the gift to all are both
    // refused, and neither may raise the event.
    friends.giveToken("b", "乙");
    server.push<pb::DseSendRobTimes>("res: 3");
    friends.giveTokenToAll();
    server.push<pb::DseFriendSendRobTimes>("res: 1");
    EXPECT_TRUE(counted.empty());
    friends.giveTokenToAll();
    EXPECT_EQ(prompts.lastToast(), "没有可赠送的好友") << "a refused one-key gift is still used for the day";
    EXPECT_EQ(server.sent<pb::DceFriendSendRobTimes>().size(), 1u);

    const std::string unsent = R"(friendlist { info { uid: "b" } } friendlist { info { uid: "c" } })";
    // A fresh list makes the gift to all available again, which is why the loop below pushes it
    // before each try.
    server.push<pb::DseFriendList>(unsent);
    friends.giveTokenToAll();
    ASSERT_EQ(server.sent<pb::DceFriendSendRobTimes>().size(), 2u);
    // Unlike the other friend replies, this one succeeds with 0 alone.
    for (const auto& [code, gifted] : {std::pair{"res: -1", false}, std::pair{"res: 0", true}}) {
        server.push<pb::DseFriendList>(unsent);
        prompts.takeToasts();
        friends.giveTokenToAll();
        server.push<pb::DseFriendSendRobTimes>(code);
        // c was not given a gift singly, so its mark can come from the gift to all alone.
        EXPECT_EQ(friends.getFriendISsend("c"), gifted) << code;
        EXPECT_EQ(prompts.takeToasts(), gifted ? std::vector<std::string>{"赠送成功"} : std::vector<std::string>{})
            << code;
    }
}

// A refusal shows the text of its code, and a code that has none shows nothing rather than a general failure.
TEST_F(FriendTest, ARefusalShowsTheTextOfItsCodeAndAnUnknownCodeNone) {
    server.push<pb::DseFriendList>(R"(friendlist { info { uid: "b" } })");
    server.push<pb::DseInvitedList>(R"(invitedlist { invitedinfo { uid: "x" } })");
    // An empty toast stands for no toast at all. The packet is named by its id because its type
    // changes from row to row.
    const struct {
        pb::PacketType reply;
        const char* text;
        const char* toast;
    } cases[] = {
        {pb::ID_DseAddFriend, "result: 4", "你们已经是好友了"},    {pb::ID_DseAddFriend, "result: 9", ""},
        {pb::ID_DseDeleteFriend, "result: 2", "该玩家不存在"},     {pb::ID_DseDeleteFriend, "result: 9", ""},
        {pb::ID_DseInviteFriend, "result: 6", "好友功能20级开启"}, {pb::ID_DseInviteFriend, "result: 9", ""},
        {pb::ID_DseSendRobTimes, "res: 3", "对方已不是您的好友"},  {pb::ID_DseSendRobTimes, "res: 9", ""},
        {pb::ID_DseDrawRobTimes, "res: 2", "已达今日领取上限"},    {pb::ID_DseDrawRobTimes, "res: 9", ""},
    };
    for (const auto& each : cases) {
        server.push(each.reply, each.text);
        EXPECT_EQ(prompts.takeToasts(),
                  each.toast[0] ? std::vector<std::string>{each.toast} : std::vector<std::string>{})
            << each.reply << " " << each.text;
    }
}

// An invited player stays marked, in place of the invite button, whatever the server answers, until the next batch.
TEST_F(FriendTest, AnInvitedPlayerIsMarkedOnThePageWhateverTheAnswer) {
    server.push<pb::DseRecommandInviteList>(R"(recommandlist { uid: "a" } recommandlist { uid: "b" })");
    postEvent(event::Friend_Open{});
    for (const auto& [uid, answer] : {std::pair{"a", "result: 4"}, std::pair{"b", "result: 0"}}) {
        friends.invite(uid, "甲");
        // Cleared after the invitation, so that a page counted below comes from the reply. Code 4
        // is a refusal and 0 a success, and the mark stands after both.
        pages.clear();
        server.push<pb::DseInviteFriend>(answer);
        EXPECT_TRUE(friends.isInvited(uid)) << answer;
        EXPECT_FALSE(pages.empty()) << answer << ": the page is drawn again with the mark";
    }
    // a is offered again in this batch and has lost its mark, so marks do not pass from one batch
    // to the next.
    server.push<pb::DseRecommandInviteList>(R"(recommandlist { uid: "a" })");
    EXPECT_FALSE(friends.isInvited("a"));
}

TEST_F(FriendTest, RefusesBeyondTheLimitsOfFriendsInvitationsAndRevenges) {
    // Both limits are reached here and the friend limit is the one told, so it is checked first.
    // With 49 friends the limit of 30 invitations shows instead.
    server.push<pb::DseRecommandInviteList>("friendnum: 50 invitetimes: 30");
    friends.invite("a", "甲");
    friends.accept("a");
    server.push<pb::DseRecommandInviteList>("friendnum: 49 invitetimes: 30");
    friends.invite("a", "甲");
    // The count starts at 29 and the local revenge makes it 30. The second list says 29 again, but
    // it is not the day's first, so it does not lower the count and the next revenge is refused.
    server.push<pb::DseEnemyList>(R"(enemylist { info { uid: "e" } } revengetimes: 29)");
    friends.addEnemyNum();
    server.push<pb::DseEnemyList>(R"(enemylist { info { uid: "e" } } revengetimes: 29)");
    friends.takeRevenge("a");
    EXPECT_EQ(prompts.takeToasts(),
              (std::vector<std::string>{"您的好友已达到上限，不能继续添加好友", "您的好友已达到上限，不能继续添加好友",
                                        "您已达到今日邀请好友上限", "已达今日复仇上限"}));
    EXPECT_TRUE(server.sentNames().empty());
}

// The server's count of the day's revenges is taken from the first list of the day that holds an enemy; a list
// without enemies leaves the count as it was, and does not use up the day's first.
TEST_F(FriendTest, TheDaysRevengeCountComesFromItsFirstListWithEnemies) {
    const auto enemies = [this] {
        std::string order;
        for (const FriendEntry& each : friends.getListDataByIdx(FriendManage::_CONST_ENEMY)) order += each.info.uid();
        return order;
    };
    const struct {
        bool newDay;
        const char* list;
        int count;
        const char* shown;
    } steps[] = {
        {false, "revengetimes: 12", 0, ""},
        {false, R"(enemylist { info { uid: "a" } } enemylist { info { uid: "b" } } revengetimes: 5)", 5, "ba"},
        {false, R"(enemylist { info { uid: "a" } } revengetimes: 9)", 5, "a"},
        {false, "revengetimes: 0", 5, ""},
        {true, "revengetimes: 1", 5, ""},
        {false, R"(enemylist { info { uid: "c" } } revengetimes: 2)", 2, "c"},
    };
    // The count ignores 12 from a list without enemies, takes 5, then holds it against 9 and 0. A
    // new day does not reset it: 1 comes without enemies and is ignored, and 2 arrives with c and
    // is taken.
    for (const auto& [newDay, list, count, shown] : steps) {
        if (newDay) postEvent(event::Another_Day_Real{});
        server.push<pb::DseEnemyList>(list);
        EXPECT_EQ(friends._cur_enemy_num, count) << list;
        EXPECT_EQ(enemies(), shown) << list;
    }
}

TEST_F(FriendTest, APlayerOutOfTokensIsLedToTheGiftsWhileAnyMayBeTaken) {
    Opened<route::GrabPlunderUsePanel> tokenPanels;
    const auto gifts = [this](int drawn) {
        server.push<pb::DseRecvRobTimesList>(
            fmt::format(R"(drawnum: {} robtimeslist {{ info {{ uid: "a" }} }})", drawn));
    };
    // With 30 gifts drawn no more may be taken, so the token panel opens. At 29 one is left, and
    // the player is led to the gifts instead.
    gifts(30);
    friends.checkDrawRobTimes();
    EXPECT_EQ(tokenPanels.size(), 1u);

    gifts(29);
    EXPECT_TRUE(pages.empty());
    friends.checkDrawRobTimes();
    // The earlier list opened no page because no check had asked for one. Once the check is made
    // and the list is in, the page stands on the received gifts.
    gifts(29);
    EXPECT_EQ(pages.size(), 1u);
    EXPECT_EQ(friends._cur_label, FriendManage::_CONST_RECIVE);
}

TEST_F(FriendTest, ASearchForNobodyIsToldAndAFoundAddresseeGetsTheMessage) {
    constexpr const char* kNobody = "用户不存在或您输入的昵称有误。";
    const Heard<event::Chat_Send_Private> privates;
    const struct {
        const char* reply;
        bool told;
    } cases[] = {
        {R"(type: 1 uid: "-1")", true},
        {R"(type: 1 uid: "0")", false},
        {R"(type: 1 uid: "77")", false},
        {R"(type: 1 uid: "abc")", true},
        {"type: 1", true},
        {R"(type: 2 uid: "0")", true},
        {R"(type: 2 uid: "x")", true},
        {R"(type: 2 uid: "77")", false},
    };
    for (const auto& [reply, told] : cases) {
        // Emptied for each row, so that an earlier toast is not mistaken for this reply's.
        prompts.takeToasts();
        server.push<pb::DseSearchPlayer>(reply);
        EXPECT_EQ(prompts.lastToast() == kNobody, told) << reply;
    }
    // Id 0 passes under type 1 but means nobody under type 2. A private chat starts for the last
    // row alone, the one reply of type 2 that names a player.
    EXPECT_EQ(privates.size(), 1u);
}

TEST_F(FriendTest, WordsAges) {
    constexpr int kDay = kSecondsPerDay;
    // A full day still counts with the one before: 1 day is today, a second more is a day ago, and
    // 7 days read as 6. A negative age, from clocks that disagree, is today.
    for (const auto& [age, words] :
         {std::pair{-5, "今天"}, {kDay, "今天"}, {kDay + 1, "一天前"}, {7 * kDay, "6天前"}, {7 * kDay + 1, "一周前"}}) {
        EXPECT_EQ(FriendManage::getDesByTime(age), words);
    }
    // Half an hour is raised to one hour, but 23 hours 59 minutes is cut to 23. Days stop at 7, so
    // 8 days read as 7. The function takes a moment, hence the subtraction.
    for (const auto& [age, words] :
         {std::pair{1800, "1小时前在线"}, {kDay - 60, "23小时前在线"}, {kDay, "1天前在线"}, {8 * kDay, "7天前在线"}}) {
        EXPECT_EQ(FriendManage::getOnlineTime(Time::getTime() - age), words);
    }
}

}  // namespace
}  // namespace zorvy
