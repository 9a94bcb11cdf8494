/*
 * Exercises the web requests, the startup version check and the step statistics against a fake
 * HTTP host. Sending a request records it in host.http.requests, and a test then answers it by its
 * path, which runs the reply through the parser to the listeners or to a toast or dialog. The
 * fixture is itself a listener, so login replies collect in its logins once a derived fixture has
 * registered it. The startup tests replace the update step with one that records its addresses and
 * finishes at once. Overlay, prompts and log lines are checked to see what the player and the log
 * get from each outcome.
 */
#include <gmock/gmock.h>

#include "core/Config.h"
#include "core/DeviceHelper.h"
#include "core/Platform.h"
#include "core/ServerConfig.h"
#include "host/AppLifecycle.h"
#include "host/HostInfo.h"
#include "net/Listener.h"
#include "net/NetLoadingViewLogic.h"
#include "net/Statistics.h"
#include "net/WebInfo.h"
#include "net/WebPayMessages.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/RunTest.h"

namespace zorvy {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The content must already be JSON, since it is inserted as it stands. Doubled braces are how fmt
// writes a single one.
std::string success(std::string_view content) {
    return fmt::format(R"({{"code":0,"content":{}}})", content);
}

class WebTest : public RunTest, public Listener {
protected:
    void onLogin(const std::vector<web::LoginEntry>& entries) { logins.push_back(entries); }

    // Each call sends a new request and answers it before returning, so calls in a row never leave
    // two logins waiting.
    void logIn(int status, const std::string& body) {
        sendWebRequest(web::Login{});
        host.http.answer("/mix/login", status, body);
    }

    // For a request that has a body only: value() throws on one without, such as the region list
    // request.
    std::string lastBody() const { return host.http.requests.back().body.value(); }

    FakePrompts& prompts = FakePrompts::install();
    std::vector<std::vector<web::LoginEntry>> logins;
};

class WebLoginTest : public WebTest {
protected:
    WebLoginTest() { registerWebListener<web::Login>(&WebLoginTest::onLogin); }
};

TEST_F(WebTest, ValuesAreEncodedExactlyOnceAndAbsentOnesLeftOut) {
    Config::get().webUrl = "https://web.example/game";
    sendWebRequest(web::AccountMail{.openid = "a&b=c+d%e f", .mail = "舰-._*"});
    EXPECT_EQ(host.http.requests.back().url, "https://web.example/game/mix/account/mail/bind");
    EXPECT_EQ(host.http.requests.back().method, HttpMethod::Post);
    // A space becomes a plus, so a real plus has to become %2B and a percent sign %25. Other text
    // is escaped byte by byte in UTF-8, while the marks -._* stay as they are.
    EXPECT_EQ(lastBody(), "openid=a%26b%3Dc%2Bd%25e+f&mail=%E8%88%B0-._*");

    sendWebRequest(web::SdkLogin{.region = 3, .openid = "u", .token = "t"});
    EXPECT_THAT(lastBody(), HasSubstr("deviceType=" + DeviceHelper::get().getDeviceType() + "&"));
    // An empty value keeps its name and equals sign, as idfa does here.
    EXPECT_THAT(lastBody(), testing::EndsWith("&openid=u&token=t&idfa="));

    sendWebRequest(web::GetRegionList{});
    EXPECT_FALSE(host.http.requests.back().body);
}

TEST_F(WebLoginTest, RepliesAreReadLeniently) {
    // Status 206 still counts as success, and a code of "0" in quotes as zero. Numbers and strings
    // are converted both ways: port "9000" becomes 9000, the uid becomes text, region 2.0 becomes
    // 2, and the unreadable level "x" becomes 0.
    logIn(206, R"({"code":"0","client":105,"content":[{"server":"h","port":"9000","uid":12345678901,"region":2.0,)"
               R"("level":"x","newuser":1,"params":{"k":1}},7,{"port":1e99,"params":null}]})");
    const std::vector<web::LoginEntry>& entries = logins.at(0);
    // The bare 7 in the list still yields an entry, so positions are kept. In the last one 1e99
    // does not fit the port and gives 0, and null params count as absent.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(std::tie(entries[0].port, entries[0].uid, entries[0].region, entries[0].level, entries[0].newuser),
              std::tuple(9000, "12345678901", 2, 0, true));
    EXPECT_EQ(entries[0].params, R"({"k":1})");
    EXPECT_EQ(entries[2].port, 0);
    EXPECT_FALSE(entries[2].params);

    // Missing content, or content that is not a list, reaches the listener as an empty list and is
    // not treated as a failure.
    logIn(200, R"({"code":0})");
    logIn(200, success(R"({"server":"not a list"})"));
    EXPECT_THAT(logins, ElementsAre(testing::_, IsEmpty(), IsEmpty()));
}

TEST_F(WebLoginTest, EveryFailureLowersTheOverlayAndReachesNoListener) {
    // Status 207 lies just beyond the accepted range. A known code gets its own text and an
    // unknown one a general text, each with its number. A reply that is not JSON shows no toast,
    // and the one nested 100,000 deep has to be refused without exhausting the stack.
    const struct {
        int status;
        std::string body;
        std::string toast;
    } failures[] = {
        {0, "", "网络请求失败，请检查网络"},
        {207, success("[]"), "网络请求失败，请检查网络"},
        {200, R"({"code":103})", "密码错误(103)"},
        {200, R"({"code":105,"client":0})", "服务器维护中，请稍后再来(105)"},
        {200, R"({"code":113})", "未定义的错误(113)"},
        {200, "[1]", "未定义的错误"},
        {200, "<html>", ""},
        {200, success(std::string(100'000, '[') + std::string(100'000, ']')), ""},
    };
    for (const auto& failure : failures) {
        // Cleared in each round, since lastToast() would otherwise return the previous failure's
        // text where none is expected.
        prompts.toasts.clear();
        logIn(failure.status, failure.body);
        EXPECT_EQ(prompts.lastToast(), failure.toast);
        EXPECT_FALSE(NetLoadingViewLogic::get().isShow());
    }
    EXPECT_THAT(logins, IsEmpty());

    // Here client 105 turns the message into a dialog, with the text and number of code 124, and
    // its button quits the app. With client 0 in the table above, a toast was enough.
    logIn(200, R"({"code":124,"client":105})");
    EXPECT_EQ(prompts.dialogText(), "账号已封停，请联系客服(124)");
    prompts.pressRight();
    EXPECT_TRUE(AppLifecycle::get().quitRequested());
}

TEST_F(WebLoginTest, AListenerAddedDuringAReplyHearsOnlyLaterOnes) {
    int heard = 0;
    // Registers while the listeners are being called, so the list grows during the walk through
    // it. The second reply makes the outer listener add yet another one, which has heard nothing
    // by the end, hence a count of 1.
    registerWebListener<web::Login>([&] { registerWebListener<web::Login>([&] { ++heard; }); });
    logIn(200, success("[]"));
    EXPECT_EQ(heard, 0);
    logIn(200, success("[]"));
    EXPECT_EQ(heard, 1);
}

TEST_F(WebLoginTest, NoCredentialReachesTheLog) {
    sendWebRequest(web::SdkLogin{.region = 77, .openid = "HUSH", .token = "HUSH", .channelId = "HUSH"});
    sendWebRequest(web::AccountModify{"HUSH", "HUSH", "HUSH"});
    sendWebRequest(web::AccountLogin{.account = "admiral", .password = "HUSH"});
    sendWebRequest(web::IapVerify{.openid = "HUSH", .receipts = {"HUSH"}});
    sendWebRequest(web::GetWebInfo{.whiteList = "HUSH"});
    // Credentials are hidden at any depth tried here: in a nested object, in a list, and in JSON
    // held inside a string. The next reply is cut off before its closing brace, so the log must
    // not fall back on printing the raw text.
    logIn(200,
          success(R"([{"secret":"HUSH","params":{"a":"HUSH"},"x":[{"token":"HUSH"}],"y":"{\"token\":\"HUSH\"}"}])"));
    logIn(200, R"({"secret":"HUSH")");
    // Shows that the requests are logged at all. Without it, an empty log would pass the check
    // below.
    EXPECT_THAT(logLines, testing::Contains(HasSubstr("account=admiral")));
    EXPECT_THAT(logLines, testing::Each(testing::Not(HasSubstr("HUSH"))));
}

TEST_F(WebTest, TheFunnelReportsEachStepOnceAndQuietly) {
    using enum Statistics::ID;
    // Four records give three requests, as the repeated NOTICE is dropped.
    for (const auto step : {NOTICE, NOTICE, LOGIN_SUCC, START_GAME}) Statistics::get().record(step);
    ASSERT_EQ(host.http.requests.size(), 3u);
    EXPECT_THAT(lastBody(), testing::EndsWith("step=start_game"));
    EXPECT_FALSE(NetLoadingViewLogic::get().isShow());
    host.http.answer("/client/loss", 0);
    host.http.answer("/client/loss", 200, R"({"code":999})");
    EXPECT_THAT(prompts.toasts, IsEmpty());

    // A new object sends nothing more after start_game, so the progress is remembered outside the
    // object.
    Statistics nextRun;
    nextRun.record(CHECK_READY);
    EXPECT_EQ(host.http.requests.size(), 3u);
}

class WebInfoTest : public WebTest {
protected:
    struct RecordingSteps : StartupSteps {
        void startUpdate(const std::vector<std::string>& list, std::function<void()> onDone) override {
            addresses = list;
            onDone();
        }
        std::vector<std::string> addresses;
    };

    void request() {
        WebInfo::get().request([this] { ++mainSteps; }, [] { WebInfo::get().openNotice(); });
    }

    std::vector<std::string> updateAddressesFor(std::string_view content) {
        request();
        host.http.answer("/version", 200, success(content));
        // Takes the addresses and leaves the list empty. A reply that starts no update then gives
        // an empty result, not the addresses of the call before.
        return std::exchange(steps.addresses, {});
    }

    RecordingSteps& steps = run.provide<StartupSteps>(std::make_unique<RecordingSteps>());
    int mainSteps = 0;
};

TEST_F(WebInfoTest, FiveUnansweredSendsOrOneBadAnswerOfferARetry) {
    host.settings.setString("white_list_code", "x7");
    request();
    EXPECT_THAT(lastBody(), HasSubstr("whiteList=x7"));
    // Status 0 means no answer: each send ends in a toast, and the first four are followed by
    // another send on their own. Only after the fifth does the dialog appear, with nothing left
    // waiting.
    for (int send = 0; send < 5; ++send) {
        EXPECT_THAT(prompts.dialogs, IsEmpty());
        host.http.answer("/version", 0);
    }
    EXPECT_EQ(host.http.waitingCount(), 0u);
    EXPECT_EQ(prompts.toasts.size(), 5u);

    // Any answer that arrives but cannot be used brings the dialog at once, without five tries.
    // The size check ahead of each press makes sure that the previous answer opened exactly one.
    for (const auto& [status, body] : {std::pair(502, ""), {200, "<html>"}, {200, R"({"code":999})"}, {200, "{}"}}) {
        ASSERT_EQ(prompts.dialogs.size(), 1u);
        prompts.pressRight();
        host.http.answer("/version", status, body);
    }
    prompts.pressRight();
    host.http.answer("/version", 200, R"({"code":105,"client":105})");
    EXPECT_EQ(prompts.dialogs.size(), 1u);
    EXPECT_EQ(prompts.dialogText(), "服务器维护中，请稍后再来(105)");
    EXPECT_EQ(mainSteps, 0);
}

TEST_F(WebInfoTest, TheUpdateGetsTheContentServersWithTheirRepeats) {
    // An empty cdns falls back on cdn, repeated six times, with the platform's folder added to
    // each. A list of two in cdns is used instead of cdn and gone through twice.
    EXPECT_EQ(updateAddressesFor(R"({"cdns":"","cdn":"C"})"), std::vector<std::string>(6, "C/ios/"));
    EXPECT_THAT(updateAddressesFor("{}"), IsEmpty());
    HostInfo::get().setPlatform(PlatformKind::Android);
    EXPECT_THAT(updateAddressesFor(R"({"cdns":["A","B"],"cdn":"C"})"),
                ElementsAre("A/android/", "B/android/", "A/android/", "B/android/"));
    // The test server replaces whatever the reply names, without repeats, and a toast says so.
    WebInfo::get().setTestCDN("T");
    EXPECT_THAT(updateAddressesFor(R"({"cdn":"C"})"), ElementsAre("T/android/"));
    EXPECT_THAT(prompts.toasts, ElementsAre("Test CDN: T/android/"));
    // Counts all four replies, including the one that named no server: the startup goes on even
    // with nothing to download from.
    EXPECT_EQ(mainSteps, 4);
    EXPECT_FALSE(Platform::get().CHANNEL);
}

TEST_F(WebInfoTest, TheReplySetsTheSwitchesOfTheRun) {
    for (const std::string name : {"apple", "down", "debug"}) {
        // Set again in each round so that a switch from the previous reply cannot decide this one.
        // The checks below also show that a reply without a switch turns it off again.
        Config::get().Download = true;
        EXPECT_THAT(updateAddressesFor(R"({"cdn":"C","channel":5,")" + name + R"(":1})"), IsEmpty());
        EXPECT_EQ(ServerConfig::get().IOS_REVIEW, name == "apple");
        EXPECT_EQ(Config::get().Debug, name == "debug");
    }
    EXPECT_EQ(Platform::get().CHANNEL, 13008);
    EXPECT_EQ(mainSteps, 3);
}

}  // namespace
}  // namespace zorvy
