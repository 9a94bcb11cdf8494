/*
 * Captures console lines and reads log files back to check what release and debug settings let
 * through, and how overlong lines are treated.
 */
#include "core/LogHelper.h"

#include <gmock/gmock.h>

#include "base/Files.h"
#include "core/Config.h"
#include "tests/support/RunTest.h"

namespace zorvy {
namespace {

using testing::ElementsAre;

class RecordedLog : public LogHelper {
public:
    std::vector<std::string> console;

private:
    void print(LogLevel, std::string_view line) override { console.emplace_back(line); }
};

class LogHelperTest : public RunTest {
protected:
    // The flags must be set before setLog. A later change to Debug does not open the log, as the
    // release test shows.
    void start(bool debug, bool toConsole, bool toFile) {
        Config::get().Debug = debug;
        Config::get().CCLog = toConsole;
        Config::get().FileLog = toFile;
        log.setLog();
    }
    std::string file(const char* name) {
        const auto content = readFile(host.storage.writableFolder() / name);
        // The marker tells a file that could not be read from an empty one.
        return content ? *content : "(none)";
    }

    RecordedLog log;
};

TEST_F(LogHelperTest, AReleaseBuildWritesOnlyWhatIsForced) {
    start(false, true, true);
    Config::get().Debug = true;
    logError("quiet");
    log.logF("quiet", "named");
    log.logFF("old", "FailedFile");
    // Replace discards the "old" written just before, so the file ends with "x" alone, while the
    // console keeps both lines.
    log.logFF("x", "FailedFile", LogHelper::FileMode::Replace);

    EXPECT_THAT(log.console, ElementsAre("12:00:00   old", "12:00:00   x"));
    EXPECT_EQ(file("FailedFile"), "x\n");
    EXPECT_EQ(file("named"), "(none)");
    EXPECT_EQ(file("debug_log"), "(none)");
}

TEST_F(LogHelperTest, ALongLineIsCutOnTheConsoleAndWholeInAFreshFile) {
    ASSERT_TRUE(writeFileAtomically(host.storage.writableFolder() / "debug_log", "last run"));
    start(true, true, true);
    const std::string text(20000, 'x');
    logInfo("{}", text);

    const std::string notice = "log is too large! size = 20000\n";
    // Of the 20000 characters the console gets the first 15360, with the notice before and after
    // them. The file gets all of them, and its earlier content is gone.
    EXPECT_THAT(log.console, ElementsAre("12:00:00   " + notice + text.substr(0, 15360) + "\n" + notice));
    EXPECT_EQ(file("debug_log"), "   debug log start \n   " + text + "\n");
}

}  // namespace
}  // namespace zorvy
