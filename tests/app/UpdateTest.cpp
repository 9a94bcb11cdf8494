/*
 * Tests the update of the game's files against a fake web: an index lists name, size and digest of
 * each file, files that differ are fetched, and a bad answer sends the request to the next
 * address. Every step needs a moment to pass before the next request exists, which the fixture's
 * helpers take care of. The state that outlives one try lies in the settings under timeKey and in
 * the target folder, and several tests start twice to check it.
 */
#include "app/update/CellIndex.h"
#include "app/update/Download.h"
#include "app/update/DownloadViewLogic.h"
#include "base/Files.h"
#include "base/Resources.h"
#include "core/AppControl.h"
#include "core/AppHelper.h"
#include "core/Digest.h"
#include "core/Lang.h"
#include "core/Platform.h"
#include "host/AppLifecycle.h"
#include "host/Reachability.h"
#include "tests/support/ScreenTest.h"

namespace zorvy {
namespace {

// Found under timeKey after a failed update; a completed one leaves a different value there.
constexpr std::int64_t kUnfinished = 1487273462;
constexpr std::int64_t kEightDays = 8 * 24 * 3600;

std::string cell(std::string_view name, std::string_view content) {
    // Size and digest are taken from the content, so the entry fits exactly that content. The name
    // is put in unescaped and must suit an XML attribute.
    return fmt::format(R"(<cell name="{}" size="{}" sha256="{}"/>)", name, content.size(), sha256Hex(content));
}

class UpdateTest : public ScreenTest {
protected:
    // The target folder is a resource folder too, so that files already in it are found and
    // compared.
    UpdateTest() { Resources::get().addFolder(target); }

    void start() {
        // Files are asked of the first address and, when that fails, of the second. The counter
        // shows whether the game went on without a restart.
        Download::get().startDownload({"http://one/", "http://two/"}, [this] { ++continued; });
        advance(0.1);
    }

    void answer(std::string_view url, std::string body, int status = 200) {
        host.http.answer(url, status, std::move(body));
        advance(0.1);
    }

    // Runs a start up to the point where the index is read; the requests for the differing files
    // come after it.
    void check(const std::string& cells) {
        start();
        answer("one/cells.xml?rnd=", "<cells>" + cells + "</cells>");
    }

    const std::filesystem::path target = host.storage.writableFolder() / "res";
    const std::string timeKey = md5Hex("Game_Download_Time");
    int continued = 0;
};

TEST_F(UpdateTest, FetchesOnlyWhatDiffersAndTriesTheNextAddress) {
    ASSERT_TRUE(writeFileAtomically(target / "same.txt", "same"));
    check(cell("same.txt", "same") + cell("new/a b.txt", "fresh"));
    // "stale" is as long as "fresh", so only the digest can tell that the content is wrong. The
    // second address is then asked for the same file.
    answer("one/new/a%20b.txt", "stale");
    answer("two/new/a%20b.txt", "fresh");
    EXPECT_EQ(*readFile(target / "new/a b.txt"), "fresh");
    EXPECT_TRUE(AppControl::get().restartRequested());
    // An update that changed files restarts the game instead of continuing.
    EXPECT_EQ(continued, 0);
    EXPECT_NE(host.settings.getInteger(timeKey), kUnfinished);
}

TEST_F(UpdateTest, AFailedFileChangesNothingAndTheNextTryKeepsTheRest) {
    const std::string cells = cell("good.txt", "good") + cell("bad.txt", "bad");
    check(cells);
    answer("one/good.txt", "good");
    answer("one/bad.txt", "", 404);
    answer("two/bad.txt", "BAD");
    EXPECT_TRUE(shows(getWebLang("account_update_tip13")));
    // good.txt arrived whole, yet it must not reach the target while another file of the same
    // update is missing.
    EXPECT_FALSE(exists(target / "good.txt") || AppControl::get().restartRequested());
    EXPECT_EQ(host.settings.getInteger(timeKey), kUnfinished);
    // Answers the report that a failed update sends.
    host.http.answer("/client/cdn/failed", 200);

    check(cells);
    // Only bad.txt is answered this time. That good.txt appears as well shows that it was kept
    // from the first try.
    answer("one/bad.txt", "bad");
    EXPECT_TRUE(exists(target / "good.txt") && exists(target / "bad.txt"));
}

TEST_F(UpdateTest, TheIndexDigestIsDroppedAfterEightDaysOrANewPackage) {
    const auto survives = [this](std::int64_t age) {
        check("");
        // Makes the last update look `age` seconds old. The clock is rounded up because the
        // setting holds whole seconds.
        host.settings.setInteger(timeKey, static_cast<std::int64_t>(std::ceil(clock.now())) - age);
        start();
        // Looked at before the index is answered, as the answer may write the digest anew.
        const bool kept = exists(target / "cells.xml.hash");
        answer("one/cells.xml", "<cells></cells>");
        return kept;
    };
    ASSERT_FALSE(AppHelper::get().getPackageVersion().empty());
    // The limit itself already counts as too old: 691199 seconds keep the digest, 691200 drop it.
    EXPECT_TRUE(survives(kEightDays - 1));
    EXPECT_FALSE(survives(kEightDays));
    // Each call of survives() starts twice and continues both times, as an empty index leaves
    // nothing to fetch.
    EXPECT_EQ(continued, 4);

    // Another package version recorded here must drop the digest, however recent the last update
    // is.
    host.settings.setString(md5Hex("Game_Download_Force_20170105"), "0.9");
    start();
    EXPECT_FALSE(exists(target / "cells.xml.hash"));
}

TEST_F(UpdateTest, AnIndexForAnotherProgramStopsTheStart) {
    start();
    // The index's version is compared in both directions: 101 and 99 each stop the start, with a
    // text of their own.
    answer("cells.xml", R"(<cells version="101"/>)");
    EXPECT_EQ(textOf("txt_alert_content"), getWebLang("account_update_tip10"));
    start();
    answer("cells.xml", R"(<cells version="99"/>)");
    EXPECT_EQ(textOf("txt_alert_content"), getWebLang("account_update_tip11"));
    settle();
    tap("btn_alert_exit");
    EXPECT_TRUE(AppLifecycle::get().quitRequested());
    EXPECT_EQ(continued, 0);
}

TEST_F(UpdateTest, AsksFromTwoMegabytesAndWarnsOfAMobileNetwork) {
    int downloads = 0;
    DownloadViewLogic& screen = DownloadViewLogic::show();
    // One byte under two megabytes (2 * 1024 * 1024 = 2097152), so the download starts without a
    // question.
    screen.showUpdateSizeAlert(2'097'151, [&] { ++downloads; });
    EXPECT_EQ(downloads, 1);

    Reachability::get().report(NetworkKind::Mobile);
    screen.showUpdateSizeAlert(2'097'152, [&] { ++downloads; });
    settle();
    EXPECT_TRUE(shows(" 2.00M "));
    screenshot("update_alert");
    tap("btn_alert_ok");
    // On a mobile network agreeing to the size is not enough; the host's message boxes have to be
    // confirmed too.
    EXPECT_EQ(downloads, 1);
    while (!host.messageBox.showing.empty()) host.messageBox.press();
    EXPECT_EQ(downloads, 2);
    screen.updateProgress(2, 3);
    settle();
    screenshot("update_progress");
}

TEST(CellIndex, RefusesUnsoundEntries) {
    // One flaw for each index: a path leading upwards, an absolute path, an empty name, a repeated
    // name, a digest that is too short, a negative size and XML that breaks off. One bad entry
    // refuses the whole index.
    for (const std::string& cells :
         {cell("../up", ""), cell("/etc/x", ""), cell("", ""), cell("twice", "") + cell("twice", "x"),
          std::string(R"(<cell name="a" size="1" sha256="short"/>)"),
          fmt::format(R"(<cell name="a" size="-1" sha256="{}"/>)", sha256Hex("")), std::string("<cell")}) {
        EXPECT_FALSE(readCellIndex("<cells>" + cells + "</cells>")) << cells;
    }
    // Well-formed XML with another root is refused as well, such as a web page sent in place of
    // the index.
    EXPECT_FALSE(readCellIndex("<html/>"));
}

TEST_F(UpdateTest, RegisteredChannelsShowTheirRegistrationLinesApart) {
    // The channel has to be set before the screen is shown. Platform is shared, so the end of the
    // test resets it.
    Platform::get().CHANNEL = 99999;
    DownloadViewLogic& screen = DownloadViewLogic::show();
    screen.showProgress(DownloadViewLogic::VIEW_TYPE::PROGRESS_LOADING);
    screen.updateProgress(1, 3);
    settle();
    const std::array lines{"txt_xinguangchushen", "txt_chubanwuhao", "txt_chubandanwei", "txt_zhuzuoquanren",
                           "txt_wenwangyoubeizi"};
    const std::array texts{"CheckUpdate_186", "CheckUpdate_185", "CheckUpdate_187", "CheckUpdate_188",
                           "CheckUpdate_189"};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(textOf(lines[i]), getWebLang(texts[i]));
        // The first line has no neighbour on its left to compare with.
        if (i == 0) continue;
        const Rect before = findShown(lines[i - 1])->getWorldBox();
        const Rect box = findShown(lines[i])->getWorldBox();
        // The lines stand side by side: each may begin where the one before ends, but not earlier.
        EXPECT_LE(before.right(), box.x) << lines[i];
    }
    screenshot("update_registration");
    Platform::get().CHANNEL.reset();
}

}  // namespace
}  // namespace zorvy
