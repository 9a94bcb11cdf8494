/*
 * Runs the mine island, its popups and its battle log against a scripted server. Packets are
 * written as protobuf text with times relative to Time::getTime(), and advance() moves the clock
 * so that mines, assists and search results run out during a test. A DseUpdateMineralData packet
 * describes the whole state: what it leaves out, such as the player's mine, is gone from the
 * screen. Tests set the state first, open the route, and then push replies or further packets to
 * see how the open page follows.
 */
#include <limits>

#include "components/Install.h"
#include "core/Config.h"
#include "core/Lang.h"
#include "core/Time.h"
#include "core/events/BattleEvents.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "model/arena/MineData.h"
#include "model/arena/MineManager.h"
#include "model/guild/GuildInfo.h"
#include "model/player/MailData.h"
#include "model/player/PlayerData.h"
#include "protocol/gold_island.pb.h"
#include "protocol/guild.pb.h"
#include "protocol/mail.pb.h"
#include "routes/ArenaRoutes.h"
#include "routes/RewardRoutes.h"
#include "routes/Router.h"
#include "screens/mine/Install.h"
#include "screens/mine/MineBattleLog.h"
#include "screens/mine/MinePopups.h"
#include "tables/SettingTables.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/Recorders.h"
#include "tests/support/ScreenTest.h"
#include "ui/screen/BaseLogic.h"

namespace zorvy {
namespace {

class MineScreenTest : public ScreenTest {
protected:
    // The user id must equal the uid used in the mine packets below, since that is how a mine
    // counts as the player's own. The guild id is needed for invitations, and one test empties it
    // to see the refusal.
    MineScreenTest() {
        installComponents();
        installMine();
        player.userid = "1000001";
        player.level = 40;
        player.gold = 100000;
        player.guildid = "300001";
        island.init();
        GuildInfo::get().init();
    }

    // Sends an island packet and lets the screen catch up. The text is always a format string, so
    // literal braces must be doubled even when no values are passed.
    template <class... Values>
    void push(fmt::format_string<Values...> text, Values&&... values) {
        server.push<pb::DseUpdateMineralData>(fmt::format(text, std::forward<Values>(values)...));
        settle();
    }

    // True only for a node that is found as shown, so a hidden node and one that does not exist
    // both count as not visible.
    bool visible(std::string_view name) const { return findShown(name) != nullptr; }

    PlayerData& player = PlayerData::get();
    MineData& island = MineData::get();
    FakePrompts& prompts = FakePrompts::install();
};

TEST_F(MineScreenTest, OpensBeforeTheIslandIsKnown) {
    open(route::Mine{});
    settle();
    // No packet has been pushed yet, so the count must fall back to 0 of the maximum instead of
    // staying blank, and the idle view stands in for the unknown state.
    EXPECT_EQ(textOf("Text_own_oreitem"), fmt::format("0/{}", MineManager::_CONST_VALUE::TYPE_2));
    EXPECT_TRUE(visible("Panel_1"));
    EXPECT_FALSE(visible("btn_function_2"));
    EXPECT_FALSE(visible("btn_function_3"));
}

TEST_F(MineScreenTest, TheIdleViewsActionsShrinkByATenthWhilePressed) {
    open(route::Mine{});
    settle();
    for (const char* name : {"Button_1_1", "Button_1_2"}) {
        // The cast gives null both for a missing node and for one that is no button, and the
        // assertion stops the test before it is used.
        const auto* action = dynamic_cast<const Button*>(findShown(name));
        ASSERT_NE(action, nullptr) << name;
        EXPECT_FLOAT_EQ(action->getPressedScale(), .9f) << name;
    }
}

// The working label gains a dot every forty ticks of the game's frame rate.
TEST_F(MineScreenTest, TheWorkingMineGainsADotEveryFortyTicks) {
    const auto now = Time::getTime();
    // Started an hour ago with three hours left, so the mine keeps working for the whole time
    // sampled below.
    push(R"(mineraltimes: 5 data {{ uid: "1000001" starttime: {} endtime: {} }})", now - 3600, now + 3 * 3600);
    open(route::Mine{});
    settle();
    // Seconds between two dots: at 30 frames a second, for example, 40 / 30 is about 1.33.
    const double step = 40.0 / Config::FPS;
    constexpr double kSample = .05;
    std::vector<double> changes;
    std::string shown = textOf("Text_225");
    // Three and a half steps contain at least three changes, wherever in its cycle the label
    // stands when sampling begins.
    for (double at = 0; at < 3.5 * step; at += kSample) {
        advance(kSample);
        // The inner now is the label's text and hides the timestamp above. Times are noted as the
        // start of the sample, an offset that cancels out when two of them are subtracted.
        if (const std::string now = textOf("Text_225"); now != shown) changes.push_back(at), shown = now;
    }
    ASSERT_GE(changes.size(), 3u);
    // Only the gaps are compared, as the first change depends on when the screen was opened. A
    // change can be noticed up to one sample late, which the tolerance of two samples covers.
    for (std::size_t i = 1; i < changes.size(); ++i) EXPECT_NEAR(changes[i] - changes[i - 1], step, 2 * kSample);
}

TEST_F(MineScreenTest, TheHomeButtonAloneLeadsBackToTheMainMenu) {
    open(route::Mine{});
    settle();
    EXPECT_EQ(topBar(), "home close");
    // The recorder has to exist before the tap, or the event would pass unheard.
    const Heard<event::MenuOpt_BackHome> backHome;
    tap("btn_home");
    EXPECT_EQ(backHome.size(), 1u);
}

TEST_F(MineScreenTest, ALeftIslandIsLetGoAndItsWorkingDotsStop) {
    open(route::Mine{});
    settle();
    Node* title = findShown("Text_title");
    ASSERT_NE(title, nullptr);
    // A weak handle watches the page without keeping it alive, so it turns empty once the page is
    // destroyed. The title node must not be touched after the page has closed.
    const Weak<BaseLogic> screen = BaseLogic::owning(*title);
    ASSERT_TRUE(screen);
    tap("btn_close");
    settle();
    // Gives a timer or action that still held the page time to show itself before the handle is
    // checked.
    advance(5);
    EXPECT_FALSE(screen) << "nothing runs on the island's page once it has closed";
}

TEST_F(MineScreenTest, ASearchWithFewerResultsHidesTheTargetsOfTheOneBefore) {
    const auto now = Time::getTime();
    push(R"(mineraltimes: 5 searchdata {{ lastsearchtime: {} playerdata {{ uid: "2000002" name: "甲" }}
            playerdata {{ uid: "2000003" name: "乙" }} playerdata {{ uid: "2000004" name: "丙" }} }})",
         now);
    open(route::Mine{});
    settle();
    ASSERT_TRUE(visible("ore_bg_3_3"));
    EXPECT_TRUE(shows("丙"));

    // The second search fills the slots in three ways: a player in the first, a computer owner
    // marked 0 in the second, and nothing in the third. The last two must not keep the targets of
    // the first search.
    push(R"(mineraltimes: 5 searchdata {{ lastsearchtime: {} playerdata {{ uid: "2000005" name: "丁" }}
            npcdata: 0 }})",
         now);
    EXPECT_TRUE(shows("丁"));
    EXPECT_FALSE(visible("ore_bg_3_2")) << "a computer owner already robbed";
    EXPECT_TRUE(visible("robbed_2"));
    EXPECT_FALSE(visible("ore_bg_3_3")) << "nothing was found for the third slot";
    // An empty slot shows the same mark as a robbed one.
    EXPECT_TRUE(visible("robbed_3"));
    EXPECT_FALSE(shows("丙"));
}

TEST_F(MineScreenTest, ARobbedTargetOpensItsConfirmationAndIsRefusedOnceItIsConfirmed) {
    const auto now = Time::getTime();
    // The first target is protected for ten more minutes, while the second one carries no
    // protection.
    push(
        R"(mineraltimes: 5 searchdata {{ lastsearchtime: {} playerdata {{ uid: "2000002" name: "甲" protectedtime: {} }}
            playerdata {{ uid: "2000003" name: "乙" }} }})",
        now, now + 600);
    open(route::Mine{});
    settle();
    ASSERT_TRUE(visible("robbed_1"));
    // The mark does not block the button: the confirmation opens and names the target, and the
    // refusal comes only when it is confirmed.
    tap("Button_3_1");
    settle();
    EXPECT_TRUE(visible("Button_sure"));
    EXPECT_EQ(textOf("Text_player_1"), "甲");
    tap("Button_sure");
    settle();
    EXPECT_EQ(prompts.lastToast(), getLang("mine_rob_error_5"));
}

TEST_F(MineScreenTest, TheAssistantShowsTheBackgroundOfItsCamp) {
    const auto now = Time::getTime();
    // Head, camp and frame carry different numbers, 12, 3 and 2, so a background chosen from the
    // wrong field would have another name.
    push(R"(mineraltimes: 5 data {{ uid: "1000001" starttime: {} endtime: {}
                                   assistant {{ uid: "2000009" name: "戊" head: 12 camp: 3 headframe: 2 }} }})",
         now - 600, now + 3600);
    open(route::Mine{});
    settle();
    const auto* background = dynamic_cast<Sprite*>(findShown("bg_head"));
    ASSERT_TRUE(background);
    // The 3 in the picture's name is the camp.
    EXPECT_EQ(background->getPictureName(), "headframe_bg_3.png");
}

TEST_F(MineScreenTest, AConfirmationHighlightsItsValueAndWordsTheRestInWhite) {
    // The dialog is built directly, without the island behind it. The value to highlight is passed
    // apart from the sentence, and its colour is hex without a leading sign.
    make<MineDialogViewLogic>(
        MineDialogViewLogic::Param{.content = getLang("mine_leave"), .str = "70%", .color = "ffc000"})
        ->openView();
    settle();
    const std::optional<TextRun> value = runShowing("70%");
    ASSERT_TRUE(value);
    EXPECT_EQ(value->color, *Color::fromHex("ffc000"));
    EXPECT_EQ(value->fontSize, 24);
    const std::optional<TextRun> words = runShowing("提前撤离只能获得已开采金币的");
    // The words are a text run of their own, so the highlight colour must not spread from the
    // value to the sentence around it.
    ASSERT_TRUE(words);
    EXPECT_EQ(words->color, palette::white);
    EXPECT_EQ(words->fontSize, 24);
    screenshot("mine_confirmation");
}

// Each refusal of the invite button shows its words and opens nothing: without a guild, once the mine is done while
// it is shown, and within five minutes of the last invitation.
TEST_F(MineScreenTest, AnInvitationIsRefusedWithoutAGuildForAFinishedMineOrTooSoon) {
    // Each row breaks a single condition and keeps the others satisfied: 9999 seconds is well past
    // the five-minute wait, 200 is within it, and a mine with one second left ends while the page
    // is open.
    const struct {
        const char* guild;
        int secondsLeft, invitedAgo;
        const char* words;
    } cases[] = {
        {"", 3600, 9999, "只能向军团成员发起协助邀请，请先加入军团"},
        {"300001", 1, 9999, "您的矿已开采完毕，无法进行协助邀请"},
        {"300001", 3600, 200, "mine_invite_error_5"},
    };
    for (const auto& c : cases) {
        const auto now = Time::getTime();
        player.guildid = c.guild;
        push(R"(mineraltimes: 5 lastinvitetime: {} data {{ uid: "1000001" starttime: {} endtime: {} }})",
             now - c.invitedAgo, now - 3600, now + c.secondsLeft);
        open(route::Mine{});
        // Two seconds take the mine of the second row past its end after the page has opened, so
        // the check must look at the time of the tap and not of the opening.
        advance(2);
        // Drops earlier toasts, so that the last one can only come from the tap below.
        prompts.takeToasts();
        tap("Button_add");
        settle();
        EXPECT_EQ(prompts.lastToast(), getLang(c.words)) << c.words;
        EXPECT_FALSE(visible("Text_help_range")) << c.words;
        // Leaves the island so that the next row opens it afresh with its own guild and times.
        pressBack();
        settle();
    }
}

TEST_F(MineScreenTest, TheInvitationShowsTheRangeThatItWillReach) {
    // The list includes the player, as a guild's list does; the other two members are the possible
    // helpers.
    server.push<pb::DseGuildMemberList>(
        R"(memberlist { uid: "1000001" } memberlist { uid: "a" name: "甲" } memberlist { uid: "b" name: "乙" })");
    const auto now = Time::getTime();
    push(R"(mineraltimes: 5 data {{ uid: "1000001" starttime: {} endtime: {} }})", now - 60, now + 3600);
    open(route::Mine{});
    settle();

    tap("Button_add");
    settle();
    // Remembered as the text for the whole guild, which the picker starts from; the checks below
    // compare against it instead of fixed words.
    const std::string whole = textOf("Text_help_range");
    tap("Button_change");
    settle();
    tap("CheckBox_1");
    settle();
    tap("btn_close");
    settle();
    EXPECT_EQ(textOf("Text_help_range"), whole) << "closing the picker keeps the selection, the whole guild";

    tap("Button_change");
    settle();
    tap("CheckBox_1");
    settle();
    // Confirming with nobody ticked is refused and the picker stays open, which is why a row can
    // be ticked straight afterwards.
    tap("Button_25");
    EXPECT_EQ(prompts.lastToast(), "请选择一个协助者");
    tapInRow("甲", "check_sel");
    settle();
    tap("Button_25");
    settle();
    const std::string some = textOf("Text_help_range");
    EXPECT_NE(some, whole);
    tap("Button_sure");
    settle();
    // Type 1 goes with a list of chosen members, which here holds only the one that was ticked.
    EXPECT_EQ(server.lastSent<pb::DceInviteMineral>().type(), 1);
    EXPECT_THAT(server.lastSent<pb::DceInviteMineral>().uid(), testing::ElementsAre("a"));
}

TEST_F(MineScreenTest, AnInvitationToNobodyIsNotSent) {
    server.push<pb::DseGuildMemberList>(R"(memberlist { uid: "1000001" } memberlist { uid: "a" name: "甲" })");
    const auto now = Time::getTime();
    push(R"(mineraltimes: 5 data {{ uid: "1000001" starttime: {} endtime: {} }})", now - 60, now + 3600);
    open(route::Mine{});
    settle();
    tap("Button_add");
    settle();
    tap("Button_change");
    settle();
    tap("CheckBox_1");
    settle();
    tap("btn_close");
    settle();
    tap("Button_sure");
    settle();
    EXPECT_EQ(prompts.lastToast(), "请选择一个协助者");
    // The toast alone would not show that the request was held back, so the sent packets are
    // checked too.
    EXPECT_TRUE(server.sent<pb::DceInviteMineral>().empty());
}

TEST_F(MineScreenTest, TheNextTokenCountsAgainFromTheTimeLeft) {
    const int period = GlobalConfTemplate::valueOf(GlobalConf::MineTokenSeconds);
    const auto now = Time::getTime();
    // The next token comes in 100 s.
    push("mineraltimes: 1 recoverytime: {}", now - period + 100);
    open(route::Mine{});
    settle();
    tap("Panel_info_touch");
    settle();
    EXPECT_EQ(textOf("Text_time"), "00:01:39");
    // The new token's period starts when the old one ends, 100 seconds from now, so the next token
    // is due at now + 100 + period.
    push("mineraltimes: 2 recoverytime: {}", now + 100);
    advance(100);
    // The first step carries the old countdown to its end, and one second more shows the new one
    // running.
    advance(1);
    const int left = period - 2;
    // Only hours and minutes are compared, which leaves room for a second or two spent in
    // settling. With a period of 7200, for example, 7198 seconds are left and the text must begin
    // with 01:59.
    EXPECT_THAT(textOf("Text_time"), testing::StartsWith(fmt::format("{:02}:{:02}:", left / 3600, left % 3600 / 60)))
        << "a whole period from the new token, not the hundred seconds that it began with";
}

// A package that no longer holds the player's mine, as when it was collected on another device, leaves its view.
TEST_F(MineScreenTest, APackageWithoutTheMineTakesItsViewAndTabAway) {
    const auto now = Time::getTime();
    push(R"(mineraltimes: 5 data {{ uid: "1000001" starttime: {} endtime: {} }})", now - 60, now + 3600);
    open(route::Mine{});
    settle();
    ASSERT_TRUE(visible("Panel_3"));
    ASSERT_TRUE(visible("btn_function_3"));

    // The token count alone: the missing data part means that there is no mine any more, not that
    // it is unchanged.
    push("mineraltimes: 5");
    EXPECT_FALSE(visible("Panel_3"));
    EXPECT_FALSE(visible("bg_helper"));
    EXPECT_TRUE(visible("Panel_1"));
    EXPECT_FALSE(visible("btn_function_3"));
    // The first tab must be selected as well as its view shown, or the tabs would disagree with
    // the page.
    EXPECT_TRUE(dynamic_cast<Button&>(*findShown("btn_function_1")).isSelected());
    EXPECT_EQ(textOf("Text_title"), getLang("mine_title_1"));

    // The same mine again. The tab returns, but the view must not jump to it by itself.
    push(R"(mineraltimes: 5 data {{ uid: "1000001" starttime: {} endtime: {} }})", now - 60, now + 3600);
    EXPECT_TRUE(visible("Panel_1")) << "a mine that comes back shows its tab, and the player goes to it";
    EXPECT_TRUE(visible("btn_function_3"));
}

// Search results that a package no longer holds take the search view away with its tab.
TEST_F(MineScreenTest, APackageWithoutTheSearchResultsTakesTheirViewAway) {
    const auto now = Time::getTime();
    push(R"(mineraltimes: 5 searchdata {{ lastsearchtime: {} playerdata {{ uid: "1000002" endtime: {} }} }})", now - 60,
         now + 3600);
    open(route::Mine{});
    settle();
    ASSERT_TRUE(visible("Panel_2"));
    ASSERT_TRUE(visible("btn_function_2"));

    // The search part is still present but lists no targets, so the tab has to depend on the
    // results and not on whether the part exists.
    push("mineraltimes: 5 searchdata {{ searchtimes: 1 }}");
    EXPECT_FALSE(visible("Panel_2"));
    EXPECT_TRUE(visible("Panel_1"));
    EXPECT_FALSE(visible("btn_function_2"));
    EXPECT_TRUE(dynamic_cast<Button&>(*findShown("btn_function_1")).isSelected());
}

// Results whose time is up stay gone when a later package still carries the search they came from, as one does at
// midnight.
TEST_F(MineScreenTest, ExpiredSearchResultsThatALaterPackageCarriesDoNotComeBack) {
    const auto now = Time::getTime();
    // Formatted once, so that the second push carries exactly the same search time as the first.
    const std::string search = fmt::format(
        R"(mineraltimes: 5 searchdata {{ lastsearchtime: {} playerdata {{ uid: "1000002" endtime: {} }} }})", now - 60,
        now + 7200);
    // Goes to the server directly because the text is already formatted; its single braces would
    // be read as fields if it were formatted again.
    server.push<pb::DseUpdateMineralData>(search);
    open(route::Mine{});
    settle();
    ASSERT_TRUE(visible("Panel_2"));
    // TYPE_18 is a number of minutes. The search is already a minute old, so the whole span takes
    // the results past their end.
    advance(MineManager::_CONST_VALUE::TYPE_18 * 60);
    ASSERT_TRUE(visible("Panel_1"));

    server.push<pb::DseUpdateMineralData>(search);
    settle();
    EXPECT_FALSE(visible("btn_function_2"));
    // The model must drop the repeated results too; hiding the tab alone would leave them there
    // for the next reader.
    EXPECT_TRUE(island.getRecommandData().empty());
    EXPECT_TRUE(visible("Panel_1"));
}

// Opened in its last minute, the mine says it is nearly done, and offers its gold when the minute's rest is over.
TEST_F(MineScreenTest, AMineOpenedInItsLastMinuteIsCollectedWhenItsTimeIsUp) {
    const auto now = Time::getTime();
    // Thirty seconds left, so the mine opens inside its last minute.
    push(R"(mineraltimes: 5 data {{ uid: "1000001" starttime: {} endtime: {} }})", now - 3600, now + 30);
    open(route::Mine{});
    settle();
    advance(1);
    EXPECT_TRUE(shows("即将开采完毕"));
    EXPECT_TRUE(visible("Panel_2_1"));
    EXPECT_FALSE(visible("Button_getreward"));
    screenshot("mine_last_minute");

    // With the second already passed this makes 30, the moment the mine ends. A refresh that ran
    // once a minute from the opening would still show it working.
    advance(29);
    EXPECT_FALSE(visible("Panel_2_1"));
    EXPECT_TRUE(visible("Button_getreward"))
        << "the gold is ready when the mine is done, not a minute after the screen opened";
    screenshot("mine_done");
}

// An assist that runs out with the island open stops counting, claims its reward and stops naming the mine, as
// the island shows an ended assist when it opens, without claiming it again.
TEST_F(MineScreenTest, AnAssistThatRunsOutWithTheIslandOpenClaimsItsRewardAndShowsItEnded) {
    const auto now = Time::getTime();
    // The assist has 70 seconds left, so it is running when the page opens.
    push(R"(mineraltimes: 5 assistdata {{ data {{ uid: "200001" name: "老李" }} endtime: {} }})", now + 70);
    open(route::Mine{});
    settle();
    EXPECT_EQ(textOf("Text_helpname"), getLang("已协助", "老李"));
    EXPECT_TRUE(visible("Image_41"));
    EXPECT_FALSE(textOf("Text_helptime").empty());

    // One second past the end, so the countdown has passed its zero and the ended state has had
    // time to show.
    advance(71);
    EXPECT_EQ(textOf("Text_helptime"), "") << "the countdown goes at its zero";
    EXPECT_EQ(textOf("Text_helpname"), getLang("已协助", getLang("无")));
    EXPECT_FALSE(visible("Image_41"));
    // The count is stored instead of being fixed at one, since what matters next is that it does
    // not grow.
    const std::size_t claims = server.sent<pb::DceAssistMineralAward>().size();
    EXPECT_GE(claims, 1u);

    server.push<pb::DseAssistMineralAward>("res: false");
    settle();
    // Five seconds would expose a claim repeated on each tick after the refusal.
    advance(5);
    EXPECT_EQ(server.sent<pb::DceAssistMineralAward>().size(), claims) << "a refusal waits for the next redraw";
    EXPECT_EQ(textOf("Text_helptime"), "");
}

TEST_F(MineScreenTest, AFinishedMinesCardStandsInTheMiddleWithoutTheAssistantsRoom) {
    const auto now = Time::getTime();
    // Ended a minute ago and has no assistant, so the helper's panel is hidden and its room has to
    // be closed up.
    push(R"(mineraltimes: 5 data {{ uid: "1000001" starttime: {} endtime: {} }})", now - 8 * 3600, now - 60);
    open(route::Mine{});
    settle();
    ASSERT_TRUE(visible("Button_getreward"));
    ASSERT_FALSE(visible("bg_helper"));
    // World boxes make nodes under different parents comparable; one unit of tolerance absorbs
    // rounding.
    const float card = findShown("Button_getreward")->getWorldBox().center().x;
    const float page = findShown("Panel_3")->getWorldBox().center().x;
    EXPECT_NEAR(card, page, 1.0f);
    screenshot("mine_finished_card");
}

// A refusal tells the text of its code and changes nothing; a code without a text says nothing at all.
TEST_F(MineScreenTest, ARefusalShowsTheTextOfItsCodeAndAnUnknownCodeNone) {
    const auto now = Time::getTime();
    push(R"(mineraltimes: 5 data {{ uid: "1000001" starttime: {} endtime: {} }})", now - 60, now + 3600);
    open(route::Mine{});
    settle();
    // Clears what opening may have shown, since the loop compares the complete list of toasts.
    prompts.takeToasts();
    const struct {
        // The reply is chosen by packet id, so that one loop can cover several kinds of message.
        pb::PacketType reply;
        const char* text;
        const char* toast;
    } cases[] = {
        {pb::ID_DseRecommandMineral, "res: 1", "搜索失败，请稍后再试"},
        {pb::ID_DseRecommandMineral, "res: 4", ""},
        {pb::ID_DseOccupyMineral, "res: 2", "开采令不足"},
        {pb::ID_DseOccupyMineral, "res: 7", ""},
        {pb::ID_DseAddOccupyMineralTime, "res: 3", "钻石不足"},
        {pb::ID_DseAddOccupyMineralTime, "res: 7", ""},
        {pb::ID_DseEndMineral, "res: 1", "金矿尚未开采完毕"},
        {pb::ID_DseEndMineral, "res: -1", ""},
    };
    // Each kind of reply is tried with a code that has a text and with one that has none. The
    // unknown codes include -1, so the lookup must also cope with a number below its range.
    for (const auto& each : cases) {
        server.push(each.reply, each.text);
        settle();
        // Taking the toasts both checks that there is exactly one, or none where the row's text is
        // empty, and clears them for the next row.
        EXPECT_EQ(prompts.takeToasts(),
                  each.toast[0] ? std::vector<std::string>{each.toast} : std::vector<std::string>{})
            << each.reply << " " << each.text;
    }
}

TEST_F(MineScreenTest, TheGoldCollectedAcrossTheWholeRangeOfAHoldingIsCountedToTheLimit) {
    // Collects the award screens opened from here on, so it must stand before the tap that leads
    // to one.
    const Opened<route::AwardDetail> awards;
    const auto now = Time::getTime();
    push(R"(mineraltimes: 5 data {{ uid: "1000001" starttime: {} endtime: {} }})", now - 3600, now + 1);
    open(route::Mine{});
    settle();
    // The mine had one second left, so after two it is done and offers its gold.
    advance(2);
    using Limits = std::numeric_limits<std::int64_t>;
    // The gold collected is the holding after the reply less the holding at the tap. From the
    // lowest to the highest 64-bit value that is 2^64 - 1, which does not fit, so the reward must
    // stop at the maximum instead of wrapping to -1.
    player.gold = Limits::min();
    tap("Button_getreward");
    player.gold = Limits::max();
    server.push<pb::DseEndMineral>("res: 0");
    settle();
    ASSERT_EQ(awards.size(), 1u);
    EXPECT_EQ(awards[0].rewards, (std::vector<Reward>{{RewardKind::Gold, 0, Limits::max()}}));
}

TEST_F(MineScreenTest, ALossReportWrapsWithinItsOwnRoomBesideTheReplayButton) {
    MailData::get().init();
    // The first parameter is a name of fourteen wide characters, which makes the report too long
    // for one line.
    server.push<pb::DseMailList>(
        R"(type: 1 maillist { id: "r" mailid: 15 paramlist: "一二三四五六七八九十一二三四" paramlist: "188"
           paramlist: "99999999" })");
    openScreen<MineBattleLog>();
    settle();
    const auto* report = inRow<Label>("防守失败", "text2");
    ASSERT_TRUE(report);
    // The limit keeps the text clear of the replay button, and two lines show that it wrapped and
    // was not cut short.
    EXPECT_LE(report->getContentSize().width, 570);
    EXPECT_EQ(report->getLineCount(), 2);
}

TEST_F(MineScreenTest, ARefusedReplayIsWordedOnlyWhereItsCodeHasWords) {
    const Heard<event::Battle_MineRob_Battlelog> replays;
    openScreen<MineBattleLog>();
    settle();
    const std::pair<const char*, const char*> cases[] = {
        {"res: 1", "该战报已失效"},
        {"res: 2", "战报不存在"},
        {"res: 7", ""},
        {"res: -1", ""},
    };
    for (const auto& [reply, toast] : cases) {
        // Doubled braces are not needed here, as the text has no literal ones; the row supplies
        // only the result code.
        server.push<pb::DseMailBattleReply>(fmt::format(R"({} type: 1 mailid: "r")", reply));
        settle();
        EXPECT_EQ(prompts.lastToast(), toast) << reply;
        // Emptied after each row, so a code without words really reads as an empty toast and not
        // as the one before it.
        prompts.takeToasts();
    }
    // None of the refusals may start a replay, whether or not it had words.
    EXPECT_TRUE(replays.empty());
}

TEST_F(MineScreenTest, AReplayWithoutStarsEndsWithoutAResult) {
    const Heard<event::Battle_MineRob_Battlelog> replays;
    openScreen<MineBattleLog>();
    settle();
    // A reply without the star field must stay without a value, which is different from a battle
    // that earned 0 stars.
    const std::pair<const char*, std::optional<int>> cases[] = {{"", std::nullopt}, {"star: 0", 0}, {"star: 3", 3}};
    for (const auto& [star, expected] : cases) {
        server.push<pb::DseMailBattleReply>(fmt::format(R"(res: 0 type: 1 mailid: "r" {})", star));
        settle();
        ASSERT_FALSE(replays.empty()) << star;
        // Neighbouring rows expect different values, so a replay left over from the row before
        // would fail here.
        EXPECT_EQ(replays.back().reply.star, expected) << star;
    }
}

TEST_F(MineScreenTest, AReplayPlaysUnlessItNamesAnotherKindOfReport) {
    const Heard<event::Battle_MineRob_Battlelog> replays;
    openScreen<MineBattleLog>();
    settle();
    // Without a type the reply still counts as a mine report and plays.
    server.push<pb::DseMailBattleReply>(R"(res: 0 mailid: "r" star: 0)");
    settle();
    EXPECT_EQ(replays.size(), 1u);
    // Type 0 names another kind of report: although it succeeded, this page must ignore it, and
    // the count stays at one.
    server.push<pb::DseMailBattleReply>(R"(res: 0 type: 0 mailid: "m" star: 0)");
    settle();
    EXPECT_EQ(replays.size(), 1u);
}

}  // namespace
}  // namespace zorvy
