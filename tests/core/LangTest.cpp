/*
 * Checks how placeholders in texts are filled, how the two language tables are read from their
 * folders, and that loading the shipped tables logs nothing.
 */
#include "core/Lang.h"

#include <gmock/gmock.h>

#include "base/Files.h"
#include "base/Resources.h"
#include "tests/support/RunTest.h"

namespace zorvy {
namespace {

using LangTest = RunTest;

TEST_F(LangTest, FillsPlaceholdersWithWhateverItIsGiven) {
    EXPECT_EQ(formatLang("[%s区]", 12), "[12区]");
    // A %d cuts 2.9 down to 2, accepts digits in a string and passes other words through
    // unchanged.
    EXPECT_EQ(formatLang("%d %d %d", 2.9, "17", "many"), "2 17 many");
    EXPECT_EQ(formatLang("%.2f %s %s", 1, 2.5, 3.0), "1.00 2.5 3");
    EXPECT_EQ(formatLang("%02d:%03d|%3s|%-3s|%+d", 5, -5, "a", "b", 4), "05:-05|  a|b  |+4");
    // Entities are decoded in the template but not in the arguments, and a %s inside an argument
    // is not filled again.
    EXPECT_EQ(formatLang("&quot;%s&quot; +%d%%", "%s&quot;", 7), "\"%s&quot;\" +7%");
    // A value too large for 64 bits stops at the largest one.
    EXPECT_EQ(formatLang("%d", 1e300), "9223372036854775807");
}

TEST_F(LangTest, LeavesAloneWhatItCannotFill) {
    // Without arguments the text is returned untouched, so even %% keeps both signs.
    EXPECT_EQ(formatLang("%s 100%%"), "%s 100%%");
    EXPECT_EQ(formatLang("%s and %s", "one"), "one and %s");
    EXPECT_EQ(formatLang("50%的%n%99999d%s%", "x"), "50%的%n%99999dx%");
    EXPECT_EQ(formatLang("plain", 1, 2), "plain");
}

TEST_F(LangTest, ReadsEachTableFromItsFolder) {
    const auto folder = host.storage.writableFolder();
    // Covers a note line, a key with a space, a CRLF ending, a value containing "=", an escaped
    // line break and an empty value.
    ASSERT_TRUE(writeFileAtomically(folder / "lang/test.txt", "# note\n取 消 = No\r\nmy_id = a = %s\\nb\nblank =\n"));
    ASSERT_TRUE(writeFileAtomically(folder / "lang/web/test.txt", "my_web_id = web"));
    Resources::get().addFolder(folder);
    Lang::get().load();

    EXPECT_EQ(getLang("取 消"), "No");
    EXPECT_EQ(getLang("my_id", 1), "a = 1\nb");
    EXPECT_EQ(getLang("blank"), "");
    // This id has no entry and serves as its own template, unlike the two misses below, which are
    // reported as programming errors.
    EXPECT_EQ(getLang("没有条目%s", 2), "没有条目2");
    EXPECT_EQ(getWebLang("my_web_id"), "web");
    EXPECT_FALSE(hasLang("my_web_id"));

    EXPECT_EQ(getLang("my_web_id"), "Lang[my_web_id] is nil");
    EXPECT_EQ(getWebLang("my_id", 1), "WebLang[my_id] is nil");
    EXPECT_EQ(takeProgrammingErrors().size(), 2u);
}

TEST_F(LangTest, ShippedFilesAreWellFormedAndAgree) {
    Lang::get().load();
    EXPECT_THAT(logLines, testing::IsEmpty());
}

}  // namespace
}  // namespace zorvy
