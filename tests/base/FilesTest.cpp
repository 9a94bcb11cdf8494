/*
 * Uses real files to pin down atomic writing, the check that keeps a relative name inside its
 * folder, and the line and column reported for an offset. The fixture's scratch folder goes when
 * each test ends, so no test finds another's files.
 */
#include "base/Files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace zorvy {
namespace {

namespace fs = std::filesystem;

class FilesTest : public testing::Test {
protected:
    ~FilesTest() override { fs::remove_all(folder); }

    // The process id keeps test processes that run at the same time out of each other's folder.
    const fs::path folder = fs::path(testing::TempDir()) / ("files-" + std::to_string(::getpid()));
};

TEST_F(FilesTest, AWriteReplacesTheWholeFileOwnerOnlyAndLeavesNothingBehind) {
    const fs::path file = folder / "deep" / "settings.json";
    ASSERT_TRUE(writeFileAtomically(file, "old"));
    // What a write that was cut off, or somebody else, left in the way.
    std::ofstream(file.string() + ".tmp") << "stale content that is longer";
    // With every permission set, the leftover would show in the mode checked below if the write
    // simply took it over.
    fs::permissions(file.string() + ".tmp", fs::perms::all);
    ASSERT_TRUE(writeFileAtomically(file, "新"));

    EXPECT_EQ(*readFile(file), "新");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
    EXPECT_FALSE(readFile(folder / "missing"));
    EXPECT_FALSE(writeFileAtomically(folder / "deep", "a folder stands there"));
}

TEST_F(FilesTest, OnlyNamesThatStayInsideTheirFolderAreContained) {
    for (const char* inside : {"a.png", "layouts/common/Level2View.xml", "./a", "a/./b", "a..b", "...", "a/b.."}) {
        EXPECT_TRUE(isContainedPath(inside)) << inside;
    }
    using namespace std::string_literals;
    // The s suffix keeps the zero byte and the b after it, which a plain C string would cut off.
    for (const std::string& outside :
         {""s, "/etc/passwd"s, ".."s, "../a"s, "a/../../b"s, "a/.."s, "a\\..\\b"s, "a\0b"s}) {
        EXPECT_FALSE(isContainedPath(outside)) << outside;
    }
}

TEST_F(FilesTest, APositionIsItsLineAndColumnCountedFromOne) {
    const std::string text = "<a>\n  <b/>\n舰c";
    EXPECT_EQ(describePosition("x.xml", text, 0), "x.xml:1:1");
    EXPECT_EQ(describePosition("x.xml", text, text.find("<b")), "x.xml:2:3");
    // Columns count bytes: 舰 takes three in UTF-8, so the c behind it is at column 4. An offset
    // past the end is held to the end, column 5.
    EXPECT_EQ(describePosition("x.xml", text, text.find('c')), "x.xml:3:4");
    EXPECT_EQ(describePosition("x.xml", text, text.size() + 10), "x.xml:3:5");
}

}  // namespace
}  // namespace zorvy
