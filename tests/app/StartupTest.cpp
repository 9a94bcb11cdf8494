/*
 * Walks the start of the game with a fake host: the tests answer its HTTP requests, press its
 * message boxes and let frames pass, then look at the screens and settings that result. The
 * longest test follows the whole path from server info through the notice and the loading screen
 * to the login; the others take one branch or one part of it. Answers have to be given in the
 * order in which the game asks, with time passing in between so that the next request goes out.
 */
#include <gmock/gmock.h>

#include "app/StartGame.h"
#include "app/startup/ChannelArt.h"
#include "app/startup/GameStartLoadingViewLogic.h"
#include "app/startup/LoadingTips.h"
#include "app/startup/NoticePage.h"
#include "app/startup/NoticeViewLogic.h"
#include "app/startup/RequireAll.h"
#include "app/startup/StartCgVideoViewLogic.h"
#include "app/startup/WhiteListLogic.h"
#include "app/update/DownloadViewLogic.h"
#include "base/Files.h"
#include "base/Resources.h"
#include "core/AppControl.h"
#include "core/Config.h"
#include "core/Lang.h"
#include "engine/input/Input.h"
#include "engine/widgets/EditBox.h"
#include "host/Reachability.h"
#include "net/NetLoadingViewLogic.h"
#include "routes/LoginRoutes.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/TemporaryFolder.h"
#include "ui/screen/ChannelLayout.h"
#include "ui/screen/ScreenMetrics.h"

namespace zorvy {
namespace {

class StartupTest : public ScreenTest {
protected:
    // Brings the game past its first request. Doubled braces are fmt's escapes, so the fields
    // "apple":1 give the body {"code":0,"content":{"apple":1}}.
    void answerServerInfo(std::string_view fields) {
        gameStart();
        advance(0.1);
        host.http.answer("/version", 200, fmt::format(R"({{"code":0,"content":{{{}}}}})", fields));
        settle();
    }
};

TEST_F(StartupTest, GoesFromTheNoticeToTheLogin) {
    // Counts how often the login opens. It has to end at one although the loading is tried twice.
    int logins = 0;
    Router::get().add<route::Login>([&] { ++logins; });
    answerServerInfo(R"("static":"news.test","down":1)");
    EXPECT_TRUE(shows("公告加载中"));
    // The address is given only up to "random=", since the part after it changes.
    host.http.answer("http://news.test/notice_13009.html?random=", 200, "<h1>起航</h1><p>欢迎司令</p>");
    EXPECT_TRUE(shows("欢迎司令"));

    // The page leaves as soon as the player confirms, before the frame has closed.
    tap("btn_ok");
    ASSERT_TRUE(NoticeViewLogic::find());
    EXPECT_FALSE(shows("欢迎司令"));
    advance(1);
    EXPECT_EQ(textOf("txt_progress"), "100%");
    screenshot("loading");
    // A failed fetch takes the loading screen down and offers a retry, and only the retry sends
    // the request again.
    host.http.answer("/alldata.html", 404);
    settle();
    EXPECT_FALSE(GameStartLoadingViewLogic::find());
    tap("重试");
    settle();
    // UserGuide comes as a string where a flag belongs. It must be passed over and keep its value,
    // while the valid serviceGroupId beside it is still taken.
    host.http.answer("/alldata.html", 200, R"({"serviceGroupId":"42","UserGuide":"wrong kind","webUrl":"x"})");
    settle();
    EXPECT_EQ(Config::get().serviceGroupId, "42");
    EXPECT_TRUE(Config::get().UserGuide);
    EXPECT_FALSE(DownloadViewLogic::find());
    EXPECT_TRUE(GameStartLoadingViewLogic::find());
    EXPECT_EQ(logins, 1);

    NetLoadingViewLogic::get().closeView();  // The login screen waits for its server list.

    // Seen again later, it shows the same page and starts nothing; the page comes once the frame has popped up.
    open(route::Announcement{.notShowVersion = true});
    advance(0.1);
    EXPECT_FALSE(shows("欢迎司令"));
    settle();
    EXPECT_TRUE(shows("欢迎司令"));
    EXPECT_FALSE(findShown("txt_version"));
    // Its frame goes before its dim lifts, so that its words never show through over those of the screen beneath.
    const Ref<NoticeViewLogic> notice(*NoticeViewLogic::find());
    // Both nodes are fetched before the button is tapped and are read in every frame of the
    // closing.
    const Node& dim = *notice->getView().findChild("gray_bg");
    const Node& frame = *notice->getView().findChild("action_panel");
    tap("btn_ok");
    // Steps frame by frame, for at most 60 frames or one second, so a notice that stays open
    // cannot hang the test. While the frame is visible at all, the dim must be fully opaque.
    for (int frames = 0; notice->isOpen() && frames < 60; ++frames) {
        if (frame.getOpacity() > 0) EXPECT_EQ(dim.getOpacity(), 255) << "frame " << frames;
        advance(1.0 / 60);
    }
    settle();
    EXPECT_FALSE(NoticeViewLogic::find() || DownloadViewLogic::find());
}

TEST_F(StartupTest, APageThatComesAfterTheButtonStaysOutOfTheClosingNotice) {
    answerServerInfo(R"("static":"news.test","down":1)");
    tap("btn_ok");
    // One frame lets the closing begin. The page then arrives while the notice is still on screen,
    // and the loading text has to stay as it was.
    nextFrame();
    host.http.answer("http://news.test/notice_13009.html?random=", 200, "<p>欢迎司令</p>");
    nextFrame();
    EXPECT_FALSE(shows("欢迎司令"));
    EXPECT_TRUE(shows("公告加载中…"));
    settle();
    EXPECT_FALSE(NoticeViewLogic::find());
}

TEST_F(StartupTest, AReviewBuildSkipsTheNoticeAndTheUpdate) {
    // The update's address is given, yet the newest request is already the one for alldata, so
    // both the notice and the update were passed over.
    answerServerInfo(R"("apple":1,"cdn":"http://cdn.test")");
    EXPECT_FALSE(NoticeViewLogic::find());
    EXPECT_THAT(host.http.requests.back().url, testing::EndsWith("/alldata.html"));
}

TEST_F(StartupTest, SendsNothingUntilThereIsANetwork) {
    // The network is reported missing before the start. The first press finds it still missing and
    // sends nothing; the second comes after Wifi is reported and sends one request.
    Reachability::get().report(NetworkKind::None);
    gameStart();
    advance(0.1);
    host.messageBox.press();
    EXPECT_TRUE(host.http.requests.empty());
    Reachability::get().report(NetworkKind::Wifi);
    host.messageBox.press();
    EXPECT_EQ(host.http.requests.size(), 1u);
}

TEST_F(StartupTest, ATestersCodeIsStoredAndRestartsTheGame) {
    Config::get().LAN = true;
    answerServerInfo("");
    // Seven taps on the device id bring up the prompt for the code.
    for (int i = 0; i < 7; ++i) tap("txt_deviceId");
    tap("Button_sure");
    // Confirming with an empty field must not restart the game.
    EXPECT_FALSE(AppControl::get().restartRequested());
    // The field is tapped first to give it the focus, as the text then comes through Input like
    // real typing and not through setText().
    tap("TextField_1");
    Input::get().textEntered("k");
    screenshot("whitelist");
    tap("Button_sure");
    EXPECT_EQ(host.settings.getString("white_list_code"), "k");
    EXPECT_TRUE(AppControl::get().restartRequested());
}

TEST_F(StartupTest, LoadsTwentyStepsAFrameAndThenFetches) {
    int loaded = 0;
    // The 45 steps are copies of one lambda sharing the same counter. At 20 a frame they are
    // through after 20, 40 and 45.
    RequireAll::get().requireAll(std::vector<RequireAll::Step>(45, [&] { ++loaded; }), [] {});
    for (const int expected : {20, 40, 45}) {
        nextFrame();
        EXPECT_EQ(loaded, expected);
    }
    // The frame that runs the last steps does not fetch yet; the request goes out in the one after
    // it.
    EXPECT_TRUE(host.http.requests.empty());
    nextFrame();
    EXPECT_EQ(host.http.requests.size(), 1u);
}

TEST_F(StartupTest, TheVideoClosesBeforeItContinuesOnce) {
    int continued = 0;
    // Adds 100 if the video's screen is still there and 1 if it is gone, so a total of exactly 1
    // proves both a single call and the right order.
    StartCgVideoViewLogic::show([&] { continued += StartCgVideoViewLogic::find() ? 100 : 1; });
    // show() itself must not continue at once; that happens in a later frame.
    EXPECT_EQ(continued, 0);
    settle();
    EXPECT_EQ(continued, 1);
}

TEST_F(StartupTest, AWhiteListCodeIsKeptOnlyWhenGivenAndRestartsTheGame) {
    FakePrompts& prompts = FakePrompts::install();
    WhiteListLogic::show("dev-7");
    settle();
    EXPECT_EQ(textOf("Text_2"), "请输入白名单秘钥\n(deviceId = dev-7)");
    EXPECT_FALSE(findShown("Button_close"));
    screenshot("white_list");
    tap("Button_sure");
    // An empty code brings a toast, and the dialog stays open with nothing stored and no restart.
    // The same button works once the field is filled.
    EXPECT_THAT(prompts.takeToasts(), testing::ElementsAre("白名单秘钥不能为空"));
    EXPECT_TRUE(WhiteListLogic::find());
    EXPECT_FALSE(host.settings.contains("white_list_code"));
    EXPECT_FALSE(AppControl::get().restartRequested());

    dynamic_cast<EditBox&>(*findShown("TextField_1")).setText("q");
    tap("Button_sure");
    EXPECT_EQ(host.settings.getString("white_list_code"), "q");
    EXPECT_TRUE(AppControl::get().restartRequested());
}

TEST_F(StartupTest, TheLoadingScreenShowsOnlyThePictureOfItsEdition) {
    TemporaryFolder folder;
    // The layout is written into the folder of the current edition, where the loading screen looks
    // for it. A temporary resource folder then supplies it.
    EXPECT_TRUE(writeFileAtomically(folder.path() / fmt::format("layouts/loading/{}/LoadingView.xml", artChannel()),
                                    R"(<layout size="window"><import src="loading/parts"/><backdrop/>
                                       <particles name="Particle_1" file="embers"/>
                                       <particles name="Particle_12" file="embers"/>
                                       <particles name="Particle_13" file="embers"/></layout>)"));
    Resources::get().addFolder(folder.path());
    GameStartLoadingViewLogic& screen = GameStartLoadingViewLogic::show();
    // A second show() has to return the screen that is already open instead of a new one.
    EXPECT_EQ(&GameStartLoadingViewLogic::show(), &screen);
    const Node& view = screen.getView();
    EXPECT_EQ(view.child<Sprite>("loading").getPictureName(), loadingPicture());
    // All three particle nodes use the same file, so the screen has to tell them apart by their
    // names: 1 and 12 are hidden, 13 stays.
    EXPECT_FALSE(view.child("Particle_1").isVisible());
    EXPECT_FALSE(view.child("Particle_12").isVisible());
    EXPECT_TRUE(view.child("Particle_13").isVisible());
}

TEST_F(StartupTest, EveryTipButTheLastIsDrawn) {
    std::set<std::string> drawn;
    // If the 32 tips are drawn evenly, the chance that a thousand draws miss one of them is far
    // below one in a billion, so the exact count is stable.
    for (int i = 0; i < 1000; ++i) drawn.insert(getOneTip());
    EXPECT_EQ(drawn.size(), 32u);
    EXPECT_FALSE(drawn.contains(getTheOneTip()));
}

TEST_F(StartupTest, MeasuresWideAndNarrowFrames) {
    const struct {
        Size frame;
        Size real;
        // A frame is scaled to 640 high if that leaves it at least 960 wide: 1280x800 becomes
        // 1024x640. At that height 1024x768 would be only 853 wide, so it is held at 960 and
        // becomes 720 high.
        float partScale;
    } cases[] = {{{1136, 640}, {1136, 640}, 1.1f},
                 {{1024, 768}, {960, 720}, 1},
                 {{960, 640}, {960, 640}, 1},
                 {{1280, 800}, {1024, 640}, 1.05f}};
    ScreenMetrics& metrics = ScreenMetrics::get();
    for (const auto& [frame, real, partScale] : cases) {
        // The metrics are one shared object, so each measurement has to replace all the values of
        // the case before.
        metrics.measure(frame);
        EXPECT_FLOAT_EQ(metrics.RealScreenWidth, real.width);
        EXPECT_FLOAT_EQ(metrics.RealScreenHeight, real.height);
        EXPECT_EQ(metrics.PartScaleFactor, partScale);
    }
}

TEST(NoticePage, KeepsTheWordsOfAPageAndNothingElse) {
    using Kind = NoticeParagraph::Kind;
    // Entities are decoded once, so "&amp;lt;" stays as the text "&lt;". A run of white space
    // shrinks to one space, <br/> starts a new paragraph and a list item gets a dot.
    const std::vector<NoticeParagraph> expected{{Kind::Title, "A"},
                                                {Kind::Heading, "B"},
                                                {Kind::Text, "x <b> &lt; y"},
                                                {Kind::Text, "z"},
                                                {Kind::Text, "· item"}};
    // Title, script and comment vanish together with their contents, even the <p> inside the
    // comment. The tag cut off at the end adds nothing, and the upper-case H1 with an attribute
    // still counts as a title.
    EXPECT_EQ(readNoticeHtml("<!doctype html><title>t</title><script>if (a<b) c()</script><H1 id=x>A</H1><!-- <p>no -->"
                             "<h2>B</h2><p>x\n  &lt;b&gt; <i>&amp;lt;</i> y<br/>z</p><li>item</li><p class="),
              expected);
    // Input that breaks off inside a tag, a comment or a skipped element must give an empty list
    // and come to an end.
    for (const char* broken : {"<", "<>", "</>", "<!--", "<!-->", "<style>"})
        EXPECT_TRUE(readNoticeHtml(broken).empty());
}

}  // namespace
}  // namespace zorvy
