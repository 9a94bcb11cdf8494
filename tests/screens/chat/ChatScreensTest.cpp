/*
 * Drives the chat panel, the player card, the side button and the harbour strip with posted
 * events, taps on named nodes and protocol messages in text form, then reads back what is shown or
 * what was sent. The models are initialised before the chat is installed, and most tests go in
 * through one helper that opens a channel. Messages pushed before the panel opens must already be
 * kept by the models, so several tests push first and open afterwards. The models are singletons,
 * so a test that needs another player level sets it after the fixture has run.
 */
#include <fmt/format.h>

#include <string>
#include <vector>

#include "core/Lang.h"
#include "core/events/BattleEvents.h"
#include "core/events/SocialEvents.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "model/player/PlayerData.h"
#include "model/social/ChatData.h"
#include "model/social/ChatManage.h"
#include "model/social/FriendManage.h"
#include "protocol/replay.pb.h"
#include "routes/Router.h"
#include "routes/SocialRoutes.h"
#include "screens/chat/Install.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/Recorders.h"
#include "tests/support/ScreenTest.h"

namespace zorvy {
namespace {

class ChatScreensTest : public ScreenTest {
protected:
    ChatScreensTest() {
        FriendManage::get().init();
        ChatData::get().init();
        ChatManage::get().init();
        installChat();
        // Above the level 10 that the chat asks for, so a test can write lines unless it lowers
        // the level itself.
        PlayerData::get().level = 50;
    }

    // Waits until the screen has settled, so nodes can be looked up right after it returns. Called
    // while the panel is already open, it changes the tab.
    void openOn(int label) {
        postEvent(event::Chat_Open{label});
        settle();
    }
};

TEST_F(ChatScreensTest, APrivateLineStaysPrivateWhenTheTabChangesDuringTheLookUp) {
    ChatData::get()._holdInput[ChatData::LABEL::PRIVATE] = "secret";
    openOn(ChatData::LABEL::PRIVATE);
    tap("Button_send_2");
    // The tab changes between the tap and the reply of the look-up. The line goes out only with
    // that reply, so its channel must be the one of the tap, not the tab shown by then.
    openOn(ChatData::LABEL::WORLD);
    server.push<pb::DseSearchPlayer>(R"(type: 2 uid: "77")");
    EXPECT_EQ(server.lastSent<pb::DceChat>().type(), ChatData::LABEL::PRIVATE);
    EXPECT_EQ(server.lastSent<pb::DceChat>().uid(), "77");
}

TEST_F(ChatScreensTest, OnlyACodeAbove0RefusesAReplayFromTheChat) {
    FakePrompts& prompts = FakePrompts::install();
    // Stands before the first push, because it can only count plays posted while it exists.
    const Heard<event::Battle_Play_Record> plays;
    openOn(ChatData::LABEL::WORLD);
    server.push<pb::DseBattleReply>("type: 2 res: 1");
    EXPECT_TRUE(plays.empty());
    EXPECT_EQ(prompts.takeToasts(), std::vector<std::string>{getLang("mine_battlelog_1")});
    EXPECT_TRUE(findShown("Button_send"));

    // Both 0 and -1 count as found, which makes two plays in all. The panel is opened again before
    // each reply so that both arrive while the chat is shown.
    for (const char* found : {"res: 0", "res: -1"}) {
        openOn(ChatData::LABEL::WORLD);
        server.push<pb::DseBattleReply>(fmt::format("type: 2 {}", found));
    }
    EXPECT_EQ(plays.size(), 2u);
    EXPECT_TRUE(prompts.takeToasts().empty());
}

TEST_F(ChatScreensTest, ALowLevelLocksTheInput) {
    PlayerData::get().level = 9;
    openOn(ChatData::LABEL::CAMP);
    tap("Button_send");
    EXPECT_TRUE(shows("玩家到达10级才可参与聊天"));
    EXPECT_TRUE(server.sent<pb::DceChat>().empty());
}

TEST_F(ChatScreensTest, TheSideButtonOpensThePanelOnlyWhileAScreenAsksForIt) {
    postEvent(event::Chat_ShowBtn{true});
    settle();
    tap("btn_open");
    settle();
    EXPECT_TRUE(findShown("Button_send"));
    tap("btn_close");
    settle();
    EXPECT_FALSE(findShown("Button_send"));
    // No settle follows: the button must be gone with the event itself.
    postEvent(event::Chat_ShowBtn{false});
    EXPECT_FALSE(findShown("btn_open"));
}

TEST_F(ChatScreensTest, TheCardRevealsTheUidAfterTapsInTurn) {
    open(route::ChatMenu{.uid = "4711", .name = "甲", .head = -3, .level = 36, .militaryrank = 999, .camp = 9});
    settle();
    screenshot("chat_card");
    EXPECT_EQ(textOf("Text_guild"), "无");
    // The order is A, B, B, A, B, A and then B. After six right taps the uid must still be hidden,
    // and the seventh shows it.
    for (const char* panel : {"Panel_A", "Panel_B", "Panel_B", "Panel_A", "Panel_B", "Panel_A"}) tap(panel);
    EXPECT_FALSE(shows("4711"));
    tap("Panel_B");
    EXPECT_TRUE(shows("4711"));
}

TEST_F(ChatScreensTest, APortraitTakesTheBackgroundOfTheCampThatItsRecordCarries) {
    server.push<pb::DseChatBattleMsg>(R"(uid: "2100000777" name: "甲" head: 11 camp: 3 time: 100 atkname: "甲"
                                         defname: "乙" battletype: 1 id: "b1")");
    openOn(ChatData::LABEL::WORLD);
    // A node that is absent or no sprite gives an empty name, so the comparison fails with a
    // readable message.
    const auto pictureOf = [this](std::string_view name) {
        const auto* sprite = dynamic_cast<Sprite*>(findShown(name));
        return sprite ? sprite->getPictureName() : "";
    };
    EXPECT_EQ(pictureOf("portrait_camp"), "headframe_bg_3.png") << "a shared battle";

    // The same uid and head with camp 2 must give background 2: the camp 3 of the battle shared
    // before may not stick to the player.
    open(route::ChatMenu{.uid = "2100000777", .name = "甲", .head = 11, .camp = 2});
    settle();
    EXPECT_EQ(pictureOf("portrait_camp"), "headframe_bg_2.png") << "the card";
}

TEST_F(ChatScreensTest, ALineShowsItsSenderInThePlainFrameWhateverFrameTheSenderWears) {
    server.push<pb::DseChatMsg>(R"(type: 0 uid: "2100000780" name: "庚" head: 12 camp: 2 headframe: 3 content: "早")");
    openOn(ChatData::LABEL::WORLD);
    const auto* frame = dynamic_cast<Sprite*>(findShown("portrait_frame"));
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->getPictureName(), "headframe_0.png");
}

TEST_F(ChatScreensTest, ARecordWithoutACampStandsOnTheFirstCampsBackgroundWhateverItsHead) {
    server.push<pb::DseChatBattleMsg>(R"(uid: "2100000778" name: "丙" head: 31 time: 100 atkname: "丙"
                                         defname: "丁" battletype: 1 id: "b2")");
    openOn(ChatData::LABEL::WORLD);
    const auto* background = dynamic_cast<Sprite*>(findShown("portrait_camp"));
    ASSERT_TRUE(background);
    EXPECT_EQ(background->getPictureName(), "headframe_bg_1.png");
}

TEST_F(ChatScreensTest, AReaderScrolledUpKeepsTheLinesInViewWhileTheOldestLeaveTheChannel) {
    const auto said = [](int n) {
        return fmt::format(R"(uid: "5" name: "甲" content: "第{}句" time: {})", n, 1000 + n);
    };
    std::string log;
    // Fills the channel to exactly its limit, so each line that comes later pushes the oldest one
    // out.
    for (int n = 1; n <= static_cast<int>(ChatData::kMostLines); ++n) log += fmt::format(" msglist {{ {} }}", said(n));
    server.push<pb::DseChatMsgLog>(log);
    openOn(ChatData::LABEL::WORLD);
    auto& list = dynamic_cast<ScrollView&>(*findShown("list_p"));
    // Halfway between the two ends, the reader is neither at the newest line nor among the oldest,
    // which are about to leave.
    list.setContentOffset({list.getContentOffset().x, (list.getMinOffset().y + list.getMaxOffset().y) / 2});
    settle();
    int read = 0;
    for (int n = 1; n <= static_cast<int>(ChatData::kMostLines) && !read; ++n) {
        if (findShown(fmt::format("第{}句", n))) read = n;
    }
    ASSERT_NE(read, 0);
    const std::string line = fmt::format("第{}句", read);
    const float place = findShown(line)->getWorldBox().y;

    // The height is checked after each of the three lines and against the first reading, so small
    // shifts cannot add up unnoticed.
    for (int n = 1; n <= 3; ++n) {
        server.push<pb::DseChatMsg>(fmt::format("type: 0 {}", said(static_cast<int>(ChatData::kMostLines) + n)));
        advance(1.5);
        ASSERT_TRUE(findShown(line)) << n;
        EXPECT_FLOAT_EQ(findShown(line)->getWorldBox().y, place) << n;
    }
}

TEST_F(ChatScreensTest, ABattleRecordThatNamesNoKindOfBattleIsAPlainLine) {
    // Fighters and an id are given but no battletype, and without it neither the battle panel nor
    // its button may appear.
    server.push<pb::DseChatBattleMsg>(R"(uid: "2100000779" name: "戊" head: 11 time: 100 atkname: "戊"
                                         defname: "己" id: "b3" content: "看这场")");
    openOn(ChatData::LABEL::WORLD);
    ASSERT_TRUE(shows("看这场"));
    EXPECT_FALSE(findShown("Panel_battle_share"));
    EXPECT_FALSE(findShown("Button_3"));
}

TEST_F(ChatScreensTest, ABroadcastLineOfTheWorldTabHasNoNameAboveIt) {
    postEvent(event::Chat_Broadcast{.content = {{"甲集齐碎片", palette::white}}});
    openOn(ChatData::LABEL::WORLD);
    ASSERT_TRUE(shows("甲集齐碎片"));
    EXPECT_EQ(textOf("Text_playername"), "");
    EXPECT_FALSE(findShown("pic_military"));
    EXPECT_TRUE(findShown("img_system"));
    EXPECT_FALSE(findShown("portrait"));
}

TEST_F(ChatScreensTest, ASystemLineUnderAnotherHeadShowsThatHead) {
    // The head decides the picture here, while the sender's name stays empty as on other system
    // lines.
    server.push<pb::DseChatMsg>(R"(type: 0 uid: "1" head: 3 camp: 2 content: "港口公告")");
    openOn(ChatData::LABEL::WORLD);
    ASSERT_TRUE(shows("港口公告"));
    EXPECT_TRUE(findShown("portrait"));
    EXPECT_FALSE(findShown("img_system"));
    EXPECT_EQ(textOf("Text_playername"), "");
}

TEST_F(ChatScreensTest, AReplayRefusedToTheGuildWarsLogIsNoneOfTheChatsBusiness) {
    openOn(ChatData::LABEL::WORLD);
    server.push<pb::DseBattleReply>(R"(res: 1 type: 1 battleid: "g1")");
    settle();
    EXPECT_FALSE(shows(getLang("mine_battlelog_1")));
    // Type 2 is the chat's own request, so the same refusal code now brings the toast that type 1
    // did not.
    server.push<pb::DseBattleReply>(R"(res: 1 type: 2 battleid: "b1")");
    settle();
    EXPECT_TRUE(shows(getLang("mine_battlelog_1")));
}

TEST_F(ChatScreensTest, TheHarbourStripWritesAtChatSizeAndEndsALongLineWithinItsWidth) {
    open(route::ChatStrip{});
    settle();
    for (const char* line : {R"(type: 0 uid: "201" name: "WWWWWWWW" content: "MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM")",
                             R"(type: 0 uid: "202" name: "舰长" content: "短句")"}) {
        server.push<pb::DseChatMsg>(line);
    }
    settle();
    const auto* wide = dynamic_cast<Label*>(findShown("Text_world_1"));
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->getFontSize(), 18);
    EXPECT_LE(wide->getTextSize().width, findShown("Text_world_1")->getParent()->getContentSize().width);
    EXPECT_TRUE(textOf("Text_world_1").ends_with("…")) << textOf("Text_world_1");
    EXPECT_EQ(textOf("Text_world_2"), getLang("txt_chat_world") + "舰长:短句");
}

}  // namespace
}  // namespace zorvy
