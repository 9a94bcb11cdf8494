// The journeys of the start that look at files and pixels, which a script cannot.

#include <gmock/gmock.h>

#include "base/Files.h"
#include "core/LogHelper.h"
#include "core/ServerConfig.h"
#include "core/Utils.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "host/Http.h"
#include "host/Storage.h"
#include "net/WebMessageSystem.h"
#include "net/WebMessages.h"
#include "tests/drive/JourneyTest.h"
#include "tools/drive/SceneView.h"
#include "tools/sandbox/servers/Content.h"

namespace zorvy::drive {
namespace {

using namespace std::string_literals;

/// One red pixel.
const std::string kRedPng =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x01"
    "\x08\x02\x00\x00\x00\x90\x77\x53\xde\x00\x00\x00\x0c\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\x00"
    "\x00\x03\x01\x01\x00\xc9\xfe\x92\xef\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82"s;
constexpr Color kRed{255, 0, 0};

/// Notes the credentials that really leave the client.
class CredentialSpy final : public Http {
public:
    // Keeps a reference and no ownership, so the wrapped transport must outlive the spy.
    explicit CredentialSpy(Http& real) : real_(real) {}

    HttpRequestId send(HttpRequest request, Completion done) override {
        for (const std::string& field : split(request.body.value_or(""), '&')) {
            // Takes the value as it stands in the form body, for example abc from token=abc. A
            // request without a body yields no such field and passes through unchanged.
            if (field.starts_with("token=") || field.starts_with("password=")) values.push_back(split(field, '=')[1]);
        }
        return real_.send(std::move(request), std::move(done));
    }
    void cancel(HttpRequestId id) override { real_.cancel(id); }

    std::vector<std::string> values;

private:
    Http& real_;
};

class StartupJourneyTest : public JourneyTest {
protected:
    // Throws when no loading node is shown or when it is no Sprite, which fails the test instead
    // of comparing a meaningless colour.
    static Color backdropColor() {
        const auto& backdrop = dynamic_cast<const Sprite&>(*findNodes("loading").at(0));
        return backdrop.getPixel(backdrop.getContentSize().center());
    }
};

TEST_F(StartupJourneyTest, AKillInMidDownloadKeepsTheOldPictureAndTheNextStartBringsTheNew) {
    start();
    rig->sandbox()->visit([] {
        auto& files = sandbox::Content::get().files;
        files["img/loading/13008/loading.jpg"] = {kRedPng};
        // The extra files lengthen the download, so that the test can stop it while only part has
        // arrived.
        for (int i = 0; i < 200; ++i) files[fmt::format("other/{}.txt", i)] = {"filler"};
    });
    play("wait NoticeViewLogic\ntap btn_ok");
    const auto folder = Storage::get().writableFolder();
    // A download folder with something in it proves that the relaunch below falls into the middle
    // of the download.
    ASSERT_TRUE(rig->passUntil([&] { return exists(folder / "res.download") && !is_empty(folder / "res.download"); }));

    play("relaunch\nwait NoticeViewLogic");
    EXPECT_NE(backdropColor(), kRed);
    EXPECT_FALSE(exists(folder / "res/other"));

    // The notice must close before it is awaited again; otherwise the wait would be met by the one
    // still open and the colour read too early.
    play("tap btn_ok\nwait-closed NoticeViewLogic\nwait NoticeViewLogic");
    EXPECT_EQ(backdropColor(), kRed);
    EXPECT_FALSE(exists(folder / "res.download"));
}

TEST_F(StartupJourneyTest, NeitherTheLogFileNorTheConsoleShowsACredential) {
    // Capturing begins before the start, so that what the client prints while starting is searched
    // too.
    testing::internal::CaptureStderr();
    start({.player = sandbox::PlayerKind::Veteran, .debug = true});
    // The argument is evaluated before provide runs, so the spy wraps the transport in use until
    // then and not itself.
    CredentialSpy& spy = Run::current().provide<Http>(std::make_unique<CredentialSpy>(Http::get()));
    play("login");
    sendWebRequest(web::AccountLogin{.account = "admiral", .password = "opensesame"});
    rig->settle();

    std::string seen = testing::internal::GetCapturedStderr() + *readFile(LogHelper::logFile());
    // Adds the texts on screen under each box to the captured output, so that one search below
    // covers the console, the log file and the debug views.
    for (const char* box : {"app info", "log", "msg", "dev", "err"}) {
        play(fmt::format("tap \"d\"\ntap \"{}\"", box));
        for (const std::string& text : textsOf(Director::get().getScene())) seen += text;
        play("tap 50,20\ntap \"d\"");
    }

    // Stops the test on any other count, as the loop below indexes both values.
    ASSERT_EQ(spy.values.size(), 2u);
    // Shows that the text really holds the logged traffic; in an empty text no credential would be
    // found either.
    EXPECT_THAT(seen, testing::HasSubstr("DseUserData"));
    for (const std::string& credential : {spy.values[0], spy.values[1], "opensesame"s, ServerConfig::get().SECRET}) {
        EXPECT_EQ(seen.find(credential), seen.npos) << credential;
    }
}

}  // namespace
}  // namespace zorvy::drive
