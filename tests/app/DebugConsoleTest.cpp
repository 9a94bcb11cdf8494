/*
 * Drives the debug console the way a tester does: the fixture builds it in the running scene,
 * opens its menu, and the tests tap entries by node name. Results are read from the labels on
 * screen, from the messages the fake server received and from singletons such as Config and
 * ServerConfig. Debug has to be on before the console is built, because a build with it off leaves
 * entries out.
 */
#include "app/debug/RingLog.h"
#include "app/debug/TestTools.h"
#include "app/debug/XDebug.h"
#include "components/marquee/CompRollText.h"
#include "core/Config.h"
#include "core/ServerConfig.h"
#include "core/UserDefaultHelper.h"
#include "core/events/AccountEvents.h"
#include "engine/input/Input.h"
#include "engine/widgets/EditBox.h"
#include "net/NetLoadingViewLogic.h"
#include "protocol/arena.pb.h"
#include "protocol/broadcast.pb.h"
#include "protocol/guard.pb.h"
#include "protocol/system.pb.h"
#include "routes/HelperRoutes.h"
#include "routes/Router.h"
#include "tests/support/ScreenTest.h"
#include "ui/screen/SceneHelper.h"

namespace zorvy {
namespace {

// Each test starts with the debug menu already open, so it can tap an entry straight away.
class DebugConsoleTest : public ScreenTest {
protected:
    DebugConsoleTest() {
        Config::get().Debug = true;
        console.init(Director::get().getScene());
        TestTools::get().init();
        nextFrame();
        tap("d");
    }

    // The field has to be on screen, as the found node is dereferenced unchecked; a node that is
    // no EditBox makes the cast throw.
    void fill(std::string_view field, std::string_view text) {
        dynamic_cast<EditBox&>(*findShown(field)).setText(text);
    }

    // Installed by the member initializer, so the console exists before the constructor's body
    // calls init() on it.
    XDebug& console = XDebug::install();
};

TEST(RingLog, KeepsTheLastTwoHundredOldestFirst) {
    RingLog ring;
    // One record more than the ring holds: "1" falls out, and the text runs from "2" to "201" with
    // a line break before each record.
    for (int i = 1; i <= 201; ++i) ring.add(std::to_string(i));
    EXPECT_TRUE(ring.text().starts_with("\n2\n3\n") && ring.text().ends_with("\n200\n201"));
}

TEST_F(DebugConsoleTest, ShowsAndClearsEachRingByItself) {
    console.xlog("a record");
    advance(0.6);
    screenshot("console_menu");
    console.xTrace(DebugConsole::kErrorLevel, "it broke");
    // Sixty log records follow the one error. If the levels shared a ring or a view, they would
    // turn up under "err".
    for (int i = 0; i < 60; ++i) console.xTrace(DebugConsole::kLogLevel, "it goes on");
    console.xMsg(0, "a message");

    tap("err");
    EXPECT_EQ(textOf("txt_content"), "it broke");
    Input::get().tap({50, 20});
    tap("log");
    screenshot("console_log");
    // Clearing is done from the log's view, and the message must survive it, which the last check
    // of the test shows.
    tap("clear");
    tap("log");
    EXPECT_EQ(textOf("txt_content"), "");
    tap("x");
    tap("msg");
    EXPECT_TRUE(shows("a message"));
}

TEST_F(DebugConsoleTest, AReleaseBuildHasOnlyAForcedAndSmallerConsole) {
    Config::get().Debug = false;
    // The fixture has already built the full console, so it is built anew for the changed flag to
    // take effect.
    console.build(Director::get().getScene());
    EXPECT_FALSE(findShown("stats"));
    tap("d");
    EXPECT_TRUE(findShown("showSkip"));
    EXPECT_FALSE(findShown("InputServer"));
    EXPECT_FALSE(findShown("showHelper"));
}

TEST_F(DebugConsoleTest, TheHelperEntryOpensTheLittleHelperOnItsFirstTab) {
    std::vector<int> tabs;
    // Stands in for the helper's screen and only notes the tab asked for. Comparing the whole
    // vector also proves that it was opened just once.
    Router::get().add<route::AddResource>([&](const route::AddResource& helper) { tabs.push_back(helper.tab); });
    XDebug::showHelper();
    EXPECT_EQ(tabs, std::vector<int>{1});
}

TEST_F(DebugConsoleTest, TheMenuFillsTenColumnsAtTheDesignWidthThenARowBelow) {
    const auto at = [this](std::string_view button) { return findShown(button)->getWorldBox().center(); };
    // The expected columns hold for this width only, so another width ends the test here instead
    // of failing every position below.
    ASSERT_EQ(winSize().width, 960);
    EXPECT_EQ(at("bundleId").y, at("stats").y);
    EXPECT_EQ(at("WeChat").x, at("stats").x);
    EXPECT_EQ(at("WeChat").y, at("stats").y - 75);
    // Columns are 85 apart and rows 75: this button stands in the eighth column of the second row,
    // 595 to the right of "stats".
    EXPECT_EQ(at("campaignSweetAuto").x, at("stats").x + 7 * 85);
    EXPECT_EQ(at("campaignSweetAuto").y, at("WeChat").y);
}

TEST_F(DebugConsoleTest, TheShipToolSilencesTheMarqueesForTheRestOfTheRun) {
    Node& bar = Director::get().getScene().add();
    bar.setContentSize({400, 40});
    bar.setPosition({280, 300});
    Label& pattern = bar.add<Label>();
    const auto operatorSays = [this](std::string_view text) {
        // The text goes unescaped into a quoted protobuf text field, so it must hold no quotes or
        // backslashes.
        server.push<pb::DseBroadcast>(fmt::format(R"(type: 1 content: "{}")", text));
        advance(1);
        return shows(text);
    };
    CompRollText::createBase(pattern, bar);
    ASSERT_TRUE(operatorSays("维护一"));
    tap("xTank");
    EXPECT_FALSE(shows("维护一"));
    // A new marquee is created after the tap, so the silence has to come from a lasting switch and
    // not from the removal of the first one.
    CompRollText::createBase(pattern, bar);
    EXPECT_FALSE(operatorSays("维护二"));
}

TEST_F(DebugConsoleTest, AManualLoginNeedsAnAddressAndAUid) {
    // The port is never typed in below. The login takes it from here and stores it as the string
    // "7001".
    ServerConfig::get().SERVER_PORT = 7001;
    ServerConfig::get().WEB_LOGINED = false;
    tap("InputServer");
    fill("input_address", "10.0.0.9");
    // With the address but no uid, connecting must leave WEB_LOGINED false. The second tap differs
    // only by the uid.
    tap("btn_connect");
    EXPECT_FALSE(ServerConfig::get().WEB_LOGINED);
    fill("input_uid", "100000000001");
    screenshot("console_login");
    tap("btn_connect");
    EXPECT_TRUE(ServerConfig::get().WEB_LOGINED);
    EXPECT_EQ(ServerConfig::get().SERVER_IP, "10.0.0.9");
    EXPECT_EQ(UserDefaultHelper::get().getString("XDebug_M_PORT"), "7001");
}

TEST_F(DebugConsoleTest, ThePurchaseTesterSendsEachPriceOnceAndPauses) {
    tap("IAP");
    tap("d");
    screenshot("tool_iap");
    // Of the four taps two send: "6" goes out as id 1, "30" comes too soon after it, the second
    // "6" was sent already, and "98" goes out as id 3 once the pause is over.
    tap("6");
    // No answer to the purchase comes, so the waiting view is closed by hand. What holds back the
    // next tap is then the pause alone.
    NetLoadingViewLogic::get().closeView();
    tap("30");
    clock.advance(30);
    tap("6");
    tap("98");
    const auto sent = server.sent<pb::DceFakeBroadcast>();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].id(), 1);
    EXPECT_EQ(sent[1].id(), 3);
}

// The menu stays open above the testers' panels, and a tap on a choice beneath one of its buttons would press that.
TEST_F(DebugConsoleTest, TheTestersChoicesLieBelowTheOpenMenu) {
    const auto clearOfTheMenu = [this](std::string_view choice) {
        const Rect box = findShown(choice)->getWorldBox();
        for (const char* button : {"stats", "bundleId", "WeChat", "campaignSweetAuto"}) {
            // The y axis points up, so a box's y is its lower edge: the choice's top has to lie
            // under the button's bottom.
            EXPECT_LT(box.top(), findShown(button)->getWorldBox().y) << choice << " under " << button;
        }
    };
    tap("IAP");
    for (const char* price : {"6", "30", "98", "198", "328", "648"}) clearOfTheMenu(price);
    tap("close");
    settle();
    tap("bundleId");
    for (const char* option : {"option_1", "option_2", "option_3", "option_4"}) clearOfTheMenu(option);
}

TEST_F(DebugConsoleTest, TheGuardAndArenaShortcutsAskForTheirStates) {
    XDebug::cbGuard();
    XDebug::cbOpenArena();
    EXPECT_EQ(server.sent<pb::DceEnterGuard>().size(), 1u);
    EXPECT_EQ(server.sent<pb::DceEnterArena>().size(), 1u);
}

TEST_F(DebugConsoleTest, TheBundleChooserTellsTheLogin) {
    std::string chosen;
    const Subscription listening = EventSystem::get().registerEventListener<event::TestBundleChosen>(
        [&](const event::TestBundleChosen& choice) { chosen = choice.bundleId; });
    tap("bundleId");
    tap("d");
    screenshot("tool_bundle");
    tap("option_2");
    settle();
    // Which id it is does not matter here, only that the choice reached the listener and that the
    // chooser then went away.
    EXPECT_FALSE(chosen.empty());
    EXPECT_FALSE(findShown("option_2"));
}

}  // namespace
}  // namespace zorvy
