/*
 * Drives the chat model with server messages, local events and clock jumps, then checks the
 * channel tabs, the three-line strip, the unread marks, the toasts and the requests sent. Messages
 * are written as protobuf text and pushed in where a reply would arrive. The player has id 100,
 * and that id alone makes a line the player's own. Ages are counted back from the current time, so
 * order and expiry follow from the numbers given.
 */
#include "core/Lang.h"
#include "core/Time.h"
#include "core/events/SocialEvents.h"
#include "model/player/PropertyKey.h"
#include "model/social/ChatData.h"
#include "model/social/ChatManage.h"
#include "model/social/ChatPanel.h"
#include "model/social/ChatText.h"
#include "model/social/PlayerActions.h"
#include "protocol/chat.pb.h"
#include "protocol/guild.pb.h"
#include "tests/support/ModelTest.h"
#include "tests/support/Recorders.h"

namespace zorvy {
namespace {

using LABEL = ChatData::LABEL;
using Texts = std::vector<std::string>;

struct CountingPanel : ChatPanel {
    void refresh() override { ++refreshes; }
    int refreshes = 0;
};

class ChatTest : public ModelTest {
protected:
    // The references declared at the end of the class are bound before this body runs, so init can
    // use them here. Level 50 is enough for world chat, which opens at 45.
    ChatTest() {
        chat.init();
        manager.init();
        player.userid = "100";
        player.name = "我";
        player.level = 50;
    }

    /// The fields of a line that was said that many seconds ago.
    static std::string line(int uid, std::string_view content, int age = 0, std::string_view more = {}) {
        // The content is quoted without escaping, so a quote or backslash in it would break the
        // message; the text in more follows as further fields.
        return fmt::format(R"(uid: "{}" name: "甲" content: "{}" time: {} {})", uid, content, Time::getTime() - age,
                           more);
    }
    void hear(int label, const std::string& fields) {
        server.push<pb::DseChatMsg>(fmt::format("type: {} {}", label, fields));
    }
    static Texts contents(const ChatData::Entries& entries) {
        Texts texts;
        for (const ChatEntry& entry : entries) texts.push_back(entry.line.content());
        return texts;
    }
    Texts tab(int label) const { return contents(chat.getChatDataByIdx(label)); }

    ChatData& chat = ChatData::get();
    ChatManage& manager = ChatManage::get();
};

TEST_F(ChatTest, TheLogKeepsTheNewestBattlesAndFillsTheStripFromAllChannels) {
    // Battle i is i times ten seconds old. Five battles stay, which drops 7 and 6; w and battle 5
    // are both 50 seconds old, and w comes first. The strip takes the newest three of all: 2 at 20
    // seconds, c at 15 and 1 at 10.
    std::string log = fmt::format("msglist {{ {} }} campmsglist {{ {} }}", line(5, "w", 50), line(5, "c", 15));
    for (int i = 1; i <= 7; ++i) log += fmt::format(" battlemsglist {{ {} }}", line(6, std::to_string(i), i * 10));
    server.push<pb::DseChatMsgLog>(log);
    EXPECT_EQ(tab(LABEL::WORLD), (Texts{"w", "5", "4", "3", "2", "1"}));
    EXPECT_EQ(contents(chat.getAllChatDataByIdx()), (Texts{"2", "c", "1"}));

    server.push<pb::DseChatBattleMsg>(line(6, "new"));
    hear(99, line(5, "nowhere"));
    // The live battle is the sixth, so 5 goes, while w does not count against the five. It stays
    // out of the strip, whereas the line with label 99 reaches the strip but not the world tab.
    EXPECT_EQ(tab(LABEL::WORLD), (Texts{"w", "4", "3", "2", "1", "new"}));
    EXPECT_EQ(contents(chat.getAllChatDataByIdx()), (Texts{"c", "1", "nowhere"}));
}

TEST_F(ChatTest, ABlockedSenderIsHiddenAndSilentUntilTheBlockIsLifted) {
    server.push<pb::DseBlackList>(R"(blacklist { uid: "5" })");
    hear(LABEL::CAMP, line(5, "spam"));
    EXPECT_TRUE(tab(LABEL::CAMP).empty());
    EXPECT_EQ(dots.take(MenuNotice::chat), false);
    // An empty list replaces the former one and lifts the block. The line was kept and merely
    // hidden, so it appears without being sent again.
    server.push<pb::DseBlackList>("");
    EXPECT_EQ(tab(LABEL::CAMP), Texts{"spam"});
}

TEST_F(ChatTest, ReadMarksSurviveTheNextLogButNotAnotherPlayer) {
    const std::string log =
        fmt::format("campmsglist {{ {} }} campmsglist {{ {} }}", line(5, "a", 20), line(5, "b", 10));
    server.push<pb::DseChatMsgLog>(log);
    hear(LABEL::PRIVATE, line(5, "psst"));
    EXPECT_TRUE(chat.hasNotice(LABEL::CAMP));
    chat.setMsgReaded(LABEL::CAMP);
    manager.close();
    ASSERT_EQ(server.sent<pb::DceReadChatList>().size(), 1u);
    EXPECT_EQ(server.lastSent<pb::DceReadChatList>().type(), 2);

    // The world is asked for, yet the panel opens on the private channel, where psst came in.
    manager.open({LABEL::WORLD});
    EXPECT_EQ(chat._curLable, LABEL::PRIVATE);

    // The same log again lights nothing, so the mark outlives a reload. Under user id 200 the
    // identical lines are unread, since marks belong to one player.
    server.push<pb::DseChatMsgLog>(log);
    EXPECT_FALSE(chat.hasNotice(LABEL::CAMP));
    player.userid = "200";
    server.push<pb::DseChatMsgLog>(log);
    EXPECT_TRUE(chat.hasNotice(LABEL::CAMP));
}

TEST_F(ChatTest, GuildNoticesLightTheTabExpireAndReopen) {
    // A notice nine hours old is kept and one of ten hours is gone. Neither they nor plain talk
    // make hasNewMsg true, while the fresh call for help lights the guild tab.
    hear(LABEL::GUILD, line(5, "old1", 10 * kSecondsPerHour, "chatid: 1"));
    hear(LABEL::GUILD, line(5, "old2", 9 * kSecondsPerHour, "chatid: 1"));
    hear(LABEL::GUILD, line(5, "talk", 10));
    EXPECT_FALSE(chat.hasNewMsg());
    hear(LABEL::GUILD, line(5, "help", 0, R"(chatid: 4 paramlist: "甲")"));
    EXPECT_TRUE(chat.hasNotice(LABEL::GUILD));
    EXPECT_EQ(tab(LABEL::GUILD), (Texts{"old2", "talk", "help"}));

    // Copies the newest guild entry afresh on each call, so the checks below see the current state
    // and not the one held in shown.
    const auto call = [this] { return chat.getChatDataByIdx(LABEL::GUILD).back(); };
    const ChatEntry shown = call();
    EXPECT_EQ(plainText(ChatText::message(shown, LABEL::GUILD)), "甲邀请您协助军备押运");
    chat.sendChatAction(shown);
    // A second press sends nothing while the first awaits its reply; the reply 10 makes the call
    // available again.
    chat.sendChatAction(shown);
    EXPECT_EQ(server.sent<pb::DceChatAction>().size(), 1u);
    EXPECT_TRUE(ChatData::checkTimeOrAction(call()));
    server.push<pb::DseChatAction>("result: 10");
    EXPECT_FALSE(ChatData::checkTimeOrAction(call()));
}

TEST_F(ChatTest, RefusesByLevelGuildAndRepetition) {
    server.push<pb::DseChatMsgLog>(
        fmt::format("campmsglist {{ {} }} campmsglist {{ {} }}", line(100, "first", 60), line(100, "again", 30)));
    // One level short of 45. The camp asks for neither this level nor a guild, and stops at the
    // repeated words, which the log gave under the player's own id.
    player.level = 44;
    chat.checkRequest(LABEL::WORLD, "hi");
    chat.checkRequest(LABEL::GUILD, "hi");
    chat.checkRequest(LABEL::CAMP, "again");
    EXPECT_EQ(prompts.takeToasts(),
              (Texts{"玩家达到45级才可以参与世界聊天", "没有加入军团", "您已经发送过相同的内容，请稍后再试"}));
    EXPECT_TRUE(server.sent<pb::DceChat>().empty());

    skip(2 * kSecondsPerHour);
    chat.checkRequest(LABEL::CAMP, "again");
    EXPECT_EQ(server.sent<pb::DceChat>().size(), 1u);
    // The leading space is dropped and the line break becomes a space. In UTF-8 the kept text
    // takes 5 bytes; 军 would make 8, over the limit of 7, so it is left out whole.
    EXPECT_EQ(ChatData::checkStrLen(" a\n海军", 7), "a 海");
}

// Codes -1 and 0 report success, 1 has its own text, and 8 and 9 pass in silence, which leaves
// three toasts for five replies.
TEST_F(ChatTest, AGuildInvitationIsRefusedOnlyAbove0) {
    for (const char* reply : {"res: -1", "res: 1", "res: 8", "res: 9", "res: 0"})
        server.push<pb::DseGuildInvite>(reply);
    EXPECT_EQ(prompts.takeToasts(), (Texts{"邀请发送成功", "该玩家已经收到过本军团的邀请", "邀请发送成功"}));
}

// The first two rows break several rules at once to pin the order of the checks: without a guild,
// the camp and level are wrong too, yet the guild is named. An absent camp skips the comparison
// with the player's camp 1, and level 18 is just enough.
TEST_F(ChatTest, AGuildInvitationChecksTheGuildThenTheCampThenTheLevel) {
    struct Case {
        const char* guildid;
        std::optional<int> camp;
        int level;
        const char* refusal;
    };
    player.camp = 1;
    for (const Case& each :
         {Case{"0", 2, 10, "请先加入军团"}, Case{"10001", 2, 10, "该玩家与您不在相同的阵营"},
          Case{"10001", 1, 17, "该玩家未到18级,无法加入军团"},
          Case{"10001", std::nullopt, 17, "该玩家未到18级,无法加入军团"}, Case{"10001", std::nullopt, 18, nullptr}}) {
        player.guildid = each.guildid;
        EXPECT_EQ(PlayerActions::inviteToGuild("200", each.camp, each.level), each.refusal == nullptr);
        EXPECT_EQ(prompts.takeToasts(), each.refusal ? Texts{each.refusal} : Texts{}) << each.guildid;
    }
    ASSERT_EQ(server.sent<pb::DceGuildInvite>().size(), 1u);
    EXPECT_EQ(server.sent<pb::DceGuildInvite>()[0].uid(), "200");
}

TEST_F(ChatTest, OnlyASuccessOutsideTheGuildCounts) {
    chat.checkRequest(LABEL::PRIVATE, "hi");
    // The held text shows which replies count: a refusal must leave it in place for another try,
    // and a counted success clears it.
    chat._holdInput[LABEL::PRIVATE] = "hi";
    // Only the ban has words here: a code that the language tables do not word refuses in silence.
    for (const char* reply : {"res: 12 endtime: 9223372036854775807", "res: 777", "res: 0 type: 2"}) {
        // The ban ends at the largest signed 64-bit number, so wording it has to cope with an
        // extreme time. The success of type 2 neither counts nor clears the held text.
        server.push<pb::DseChat>(reply);
    }
    const Texts toasts = prompts.takeToasts();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_TRUE(toasts[0].starts_with("您已被禁言")) << toasts[0];
    EXPECT_EQ(chat._times, 0);
    EXPECT_EQ(chat._holdInput.at(LABEL::PRIVATE), "hi");
    // A code below 0 is the line sent, as 0 is.
    server.push<pb::DseChat>("res: -1");
    EXPECT_EQ(chat._times, 1);
    EXPECT_TRUE(chat._holdInput.empty());
    EXPECT_TRUE(prompts.takeToasts().empty());
}

// A code above 0 refuses with its text and leaves the panels as they are; 0 and below are done.
TEST_F(ChatTest, ABlockListReplyAbove0IsRefused) {
    Heard<event::Chat_Update> updates;
    for (const char* reply : {"type: 1 res: -1", "type: 1 res: 2", "type: 1 res: 0", "type: 2 res: 0"}) {
        server.push<pb::DseBlackListOpt>(reply);
    }
    // Success is worded by type, as an addition for 1 and in general terms for 2. The refusal
    // posts no update, hence three for four replies.
    EXPECT_EQ(prompts.takeToasts(), (Texts{"添加成功", getLang("blackList_error_2"), "添加成功", "操作成功"}));
    EXPECT_EQ(updates.size(), 3u);
}

TEST_F(ChatTest, APaidMessageIsSentOnlyWhenItCanBePaid) {
    player.level = 5;
    player.cash = 29;
    int sent = 0;
    for (const auto& [times, price] : {std::pair{60, "30"}, {1, "4"}}) {
        chat._times = times;
        // False holds the message back in both rows, because the price must be confirmed first.
        // The right button then runs the callback if the cash covers it: 29 is one short of 30 but
        // enough for 4, so it runs once.
        EXPECT_FALSE(chat.checkChatLimit([&sent] { ++sent; }));
        EXPECT_NE(prompts.dialogText().find(price), std::string::npos);
        prompts.pressRight();
    }
    EXPECT_EQ(sent, 1);
}

TEST_F(ChatTest, ABurstRefreshesOnceAtOnceAndOnceAfterIt) {
    CountingPanel& panel = Run::current().provide<ChatPanel>(std::make_unique<CountingPanel>());
    for (int i = 0; i < 3; ++i) {
        hear(LABEL::WORLD, line(5, "x"));
        // The lines arrive at 0, 0.2 and 0.4 seconds. The first redraws at once, and the other two
        // share one redraw that has happened by the end of the longer wait.
        advance(0.2);
    }
    EXPECT_EQ(panel.refreshes, 1);
    advance(5);
    EXPECT_EQ(panel.refreshes, 2);
}

TEST_F(ChatTest, AChannelKeepsOnlyItsNewestLinesHoweverLongTheGameRuns) {
    const int extra = 30;
    const int total = static_cast<int>(ChatData::kMostLines) + extra;
    std::string log;
    // The first 30 guild lines come in the log and the rest live, so the limit has to hold across
    // both ways in. Line i is total - i seconds old, so higher numbers are newer.
    for (int i = 0; i < extra; ++i) log += fmt::format(" guildmsglist {{ {} }}", line(5, std::to_string(i), total - i));
    server.push<pb::DseChatMsgLog>(log);
    for (int i = extra; i < total; ++i) {
        hear(LABEL::GUILD, line(5, std::to_string(i), total - i));
        hear(LABEL::WORLD, line(5, std::to_string(i), total - i));
        postEvent(event::Chat_Broadcast{7, i, {{"乙"}}, "乙"});
    }
    const Texts guild = tab(LABEL::GUILD);
    ASSERT_EQ(guild.size(), ChatData::kMostLines);
    EXPECT_EQ(guild.front(), std::to_string(extra));
    EXPECT_EQ(guild.back(), std::to_string(total - 1));

    // Lines and broadcasts take turns, so the world keeps the newest half of each.
    const Texts world = tab(LABEL::WORLD);
    ASSERT_EQ(world.size(), ChatData::kMostLines);
    const std::string firstKept = std::to_string(total - ChatData::kMostLines / 2);
    EXPECT_EQ(std::ranges::count(world, firstKept), 1);
    EXPECT_EQ(std::ranges::count(world, std::to_string(total - ChatData::kMostLines / 2 - 1)), 0);
    EXPECT_EQ(contents(chat.getAllChatDataByIdx()).size(), 3u);
}

TEST_F(ChatTest, ALineOfThePanelTakesTheColourOfItsKind) {
    const auto said = [](int uid) {
        pb::DseChatMsg message;
        message.set_uid(std::to_string(uid));
        message.set_content("早");
        return ChatEntry(message, LABEL::WORLD);
    };
    pb::BlackListData blocked;
    blocked.set_uid("5");
    blocked.set_power(1200);
    const struct {
        ChatEntry entry;
        int label;
        Color color;
    } cases[] = {
        {said(100), LABEL::WORLD, Color::rgb(0x5CED2F)},
        {said(5), LABEL::WORLD, Color::rgb(0xFFF9D5)},
        {ChatEntry(blocked), LABEL::BLACK, Color::rgb(0xFF0000)},
    };
    for (const auto& each : cases) {
        const TextPieces pieces = ChatText::message(each.entry, each.label);
        ASSERT_EQ(pieces.size(), 1u);
        EXPECT_EQ(pieces.front().color, each.color) << pieces.front().str;
    }

    // A guild member's post belongs to the name, which takes the colour of the member's rank.
    pb::DseChatMsg member;
    member.set_uid("5");
    member.set_name("甲");
    member.set_pos(2);
    member.set_militaryranktype(8);
    const TextPieces name = ChatText::heading(ChatEntry(member, LABEL::GUILD), LABEL::GUILD);
    EXPECT_EQ(plainText(name), "甲 " + getLang("guild_job_2"));
    // Rank type 8 takes colour 3, and the post is painted in it along with the name.
    for (const TextPiece& piece : name) EXPECT_EQ(piece.color, PropertyKey::getColor(3)) << piece.str;
}

TEST_F(ChatTest, TheStripWordsEachKindOfLineAndGroupsBroadcastsByPlayer) {
    const auto strip = [this] {
        Texts texts;
        for (const ChatEntry& entry : chat.getAllChatDataByIdx())
            texts.push_back(plainText(ChatText::stripLine(entry)));
        return texts;
    };
    hear(LABEL::CAMP, line(5, "早"));
    hear(LABEL::PRIVATE, line(5, "早", 0, R"(destname: "我")"));
    // The content is empty, so the words come from chatid 4; under id 100 they tell of the
    // player's own request rather than of an invitation by somebody else.
    hear(LABEL::GUILD, line(100, "", 0, "chatid: 4 pos: 1"));
    EXPECT_EQ(strip(), (Texts{"[阵营]甲:早", "[私聊]甲对您说:早", "[军团]您请求了协助军备押运"}));

    int arrival = 0;
    for (const char* name : {"乙", "丙", "乙"}) {
        advance(5);
        postEvent(event::Chat_Broadcast{7, ++arrival, {{name}}, name});
    }
    // The strip holds three, so the broadcasts have pushed out the earlier lines. By arrival they
    // would read 乙, 丙, 乙; the second 乙 is moved up beside the first.
    EXPECT_EQ(strip(), (Texts{"[系统]乙", "[系统]乙", "[系统]丙"}));
}

}  // namespace
}  // namespace zorvy
