/*
 * Checks the general helpers for sorting, splitting, number formatting, exact ratios, text width,
 * colours and encodings. Most of the cases sit on the edges: empty parts, ties, values at the ends
 * of the 64-bit range and malformed bytes.
 */
#include "core/Utils.h"

#include <gmock/gmock.h>

#include "core/Digest.h"
#include "tests/support/RunTest.h"

namespace zorvy {
namespace {

using testing::ElementsAre;
using UtilsTest = RunTest;

TEST_F(UtilsTest, SortsByKeysStablyWithMissingOnesLast) {
    struct Row {
        char name;
        std::optional<int> type;
        int level;
    };
    const auto sorted = [](SortOrder order) {
        std::vector<Row> rows = {{'a', {}, 1}, {'b', 2, 1}, {'c', 1, 9}, {'d', {}, 1}, {'e', 1, 3}};
        sortOn(rows, order, &Row::type, &Row::level);
        std::string names;
        for (const Row& row : rows) names += row.name;
        return names;
    };
    // Type 1 comes first with e at level 3 before c at level 9, then b. The rows a and d have no
    // type and equal levels, so they keep their order at the end. They stay last when descending
    // too.
    EXPECT_EQ(sorted(SortOrder::Ascending), "ecbad");
    EXPECT_EQ(sorted(SortOrder::Descending), "bcead");
}

TEST_F(UtilsTest, SplitsAndGroups) {
    EXPECT_THAT(split(",a,b,"), ElementsAre("", "a", "b", ""));
    EXPECT_THAT(split(""), ElementsAre(""));
    // Empty parts and parts that are not numbers are left out, whereas split keeps empty parts.
    EXPECT_THAT(splitNumbers("1||x|2", '|'), ElementsAre(1, 2));
    EXPECT_THAT(splitVersion("1.12-7"), ElementsAre(1, 12, 7));
    EXPECT_THAT(formatTemplateContent("a||b|"), ElementsAre("a", "b"));
    // From the left the odd letter is left over at the end, from the right at the start.
    EXPECT_EQ(joinGroups("abcdefg", "-", 2, GroupFrom::Left), "ab-cd-ef-g");
    EXPECT_EQ(joinGroups("abcdefg", "-", 2, GroupFrom::Right), "a-bc-de-fg");
}

TEST_F(UtilsTest, ShortensLargeNumbers) {
    // Six digits still fit. 1234567 has seven and is cut, not rounded, to 1234 thousands.
    // 123456789012 needs two such steps before 123456 fits.
    EXPECT_EQ(formatNum(999999, ",", 6), "999,999");
    EXPECT_EQ(formatNum(1234567, ",", 6), "1,234K");
    EXPECT_EQ(formatNum(123456789012, ",", 6), "123,456M");
    EXPECT_EQ(formatNum(100000000, "", 6), "100000K");
    EXPECT_EQ(formatNum(123456789), "123,456K");
    // G is the last unit used here, so ten digits remain although the limit is six.
    EXPECT_EQ(formatNum(INT64_MIN), "-9,223,372,036G");
    // A number below 1000 is not shortened, even when it exceeds the limit.
    EXPECT_EQ(formatNum(123, ",", 2), "123");
}

TEST_F(UtilsTest, ReadsAndRoundsNumbers) {
    // Halves go towards the larger number, so -2.5 becomes -2.
    EXPECT_EQ(roundHalfUp(-2.5), -2);
    EXPECT_DOUBLE_EQ(roundHalfUp(3.14159, 2), 3.14);
    EXPECT_EQ(checkint(" 2.5 "), 3);
    EXPECT_EQ(checkint("1e99"), INT_MAX);
    for (const char* text : {"", "12x", "nan", "inf"}) EXPECT_EQ(toNumber(text), std::nullopt) << text;
    // The number is taken apart from the largest mask down. 32768 may repeat: twice 32768 plus
    // 4096, 256, 64, 32 and 16 is 70000.
    EXPECT_THAT(getNumMask(70000), ElementsAre(32768, 32768, 4096, 256, 64, 32, 16));
    const std::vector<int> steps = {10, 20, 30};
    // 25 lies midway between 20 and 30, and the lower one is expected.
    EXPECT_EQ(*arrayNear(steps, 25), 20);
}

TEST_F(UtilsTest, ScalesByRatiosExactly) {
    EXPECT_EQ(mulDiv(1000, 31 * 10050, 10000), 31155);
    EXPECT_EQ(mulDiv(29, 100, 100), 29);
    // -3.5 goes down to -4, not towards zero.
    EXPECT_EQ(mulDiv(-7, 1, 2), -4);
    EXPECT_EQ(mulDivUp(7, 4, 5), 6);
    EXPECT_EQ(mulDivUp(5, 4, 5), 4);
    // The product leaves the 64-bit range and so does the quotient, which therefore stops at the
    // limit.
    EXPECT_EQ(mulDiv(INT64_MAX, 3, 2), INT64_MAX);
    EXPECT_EQ(mulDiv(INT64_MIN, 3, 2), INT64_MIN);
}

TEST_F(UtilsTest, CountsCharactersAndSkipsStrayBytes) {
    // The literal is split because a hex escape takes in all hex digits that follow, and "ab"
    // would become part of \x80.
    const WordCount count = checkWord(
        "\x80"
        "ab战舰\xFF");
    EXPECT_THAT(count.characters, ElementsAre("a", "b", "战", "舰"));
    EXPECT_EQ(count.wide, 2);
    // Each wide character counts as two, so the text is 2 + 4 = 6 wide and does not fit into 5.
    EXPECT_FALSE(checkWordAlignment("ab战舰", 5));
    EXPECT_TRUE(checkWordAlignment("ab战舰", 6));
}

TEST_F(UtilsTest, ReadsColoursOrGivesWhite) {
    // The short "0xFF80" is read as if zeros followed it.
    for (const char* text : {"#FF8000", "ff8000", "0xFF8000", "0xFF80"})
        EXPECT_EQ(hexToRGB(text), Color::rgb(0xFF8000));
    for (const char* text : {"F00", "purple"}) EXPECT_EQ(hexToRGB(text), palette::white);
}

TEST_F(UtilsTest, DigestsAndEncodes) {
    EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_TRUE(sha256Hex("abc").starts_with("ba7816bf8f01cfea"));
    EXPECT_EQ(base64Encode("windows"), "d2luZG93cw==");
    // A space becomes a plus, the underscore is escaped while dot and hyphen are not, and the
    // Chinese character is escaped byte by byte in UTF-8.
    EXPECT_EQ(formEncode("a b_c+/=.-舰"), "a+b%5Fc%2B%2F%3D.-%E8%88%B0");
}

}  // namespace
}  // namespace zorvy
