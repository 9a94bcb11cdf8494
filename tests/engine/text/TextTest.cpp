/*
 * Checks text from bytes to drawn glyphs: decoding, line breaking, the sizes labels give
 * themselves, and the snapping of glyphs to pixels. Plain layout is tested through wrap, and the
 * rest through labels that lay themselves out again when their string, box or scale changes. The
 * expected sizes rest on two measures of the font: a Chinese character is as wide as the font
 * size, and a line is 1.25 times as high.
 */
#include <gmock/gmock.h>

#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "engine/text/NumberLabel.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "tests/support/RunTest.h"

namespace zorvy {
namespace {

using TextTest = RunTest;

// Lays the text out as a single run and copies out each line's characters from begin up to, but
// not including, end. Line breaks and trailing spaces stay in the result, so the cases can show
// which line owns them.
std::vector<std::u32string> wrap(const std::string& text, float width) {
    const TextRun run{text};
    const TextLayout layout = layOutText({&run, 1}, {.wrapWidth = width});
    std::vector<std::u32string> lines;
    for (const TextLayout::Line& line : layout.lines) {
        lines.emplace_back();
        for (std::size_t i = line.begin; i < line.end; ++i) lines.back() += layout.characters[i].code;
    }
    return lines;
}

TEST_F(TextTest, LinesBreakWhereAReaderExpects) {
    // At the default size of 20, a width of 60 holds three Chinese characters. A closing mark may
    // not begin a line and an opening bracket may not end one, so a neighbour moves with them. A
    // number moves down whole, but is split if it is wider than a line. Each line takes at least
    // one character, however narrow, and width 0 breaks only at newlines.
    const struct {
        std::string text;
        float width;
        std::vector<std::u32string> lines;
    } cases[] = {
        {"大和号战列舰", 60, {U"大和号", U"战列舰"}},
        {"大和号。出击", 60, {U"大和", U"号。出", U"击"}},
        {"大和（旗舰）", 60, {U"大和", U"（旗", U"舰）"}},
        {"open fire now", 90, {U"open fire ", U"now"}},
        {"获得12345", 70, {U"获得", U"12345"}},
        {"0000000", 50, {U"0000", U"000"}},
        {"舰队", 1, {U"舰", U"队"}},
        {"甲\r\n\n乙\n", 0, {U"甲\n", U"\n", U"乙\n", U""}},
        {"", 60, {U""}},
    };
    for (const auto& [text, width, lines] : cases) EXPECT_EQ(wrap(text, width), lines) << text;
}

TEST_F(TextTest, InvalidUtf8ShowsAReplacementMarkAndSparesItsNeighbours) {
    EXPECT_EQ(decodeUtf8("a\xFF舰"), U"a\uFFFD舰");
    // A character that is cut short gives one mark for each of its two bytes, and the letter after
    // it survives.
    EXPECT_EQ(decodeUtf8("\xE8\x88z"), U"\uFFFD\uFFFDz");
    for (const char* bytes : {"\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE8\x88"}) {
        // This checks only which characters come out, not how many.
        EXPECT_THAT(decodeUtf8(bytes), testing::Each(U'\uFFFD'));
    }

    Director::get().getScene().add<Label>("\xFF").setPosition({100, 100});
    DrawList list;
    list.recordScene();
    EXPECT_EQ(list.quadCount(), 1u);
}

TEST_F(TextTest, LabelSizesItselfUntilItIsGivenABox) {
    const auto label = make<Label>("大和号", 24);
    EXPECT_EQ(label->getContentSize(), (Size{72, 30}));
    label->setString("大和号战列舰");
    EXPECT_EQ(label->getContentSize(), (Size{144, 30}));

    label->setLineSpacing(4);
    label->setDimensions({100, 0});
    // Four characters of 24 fit into 100, so there are two lines: 30 + 4 + 30 = 64. A height of 0
    // leaves the height to the text.
    EXPECT_EQ(label->getContentSize(), (Size{100, 64}));

    label->setContentSize({50, 40});
    EXPECT_EQ(label->getContentSize(), (Size{50, 40}));
    // Now two characters fit per line, which makes three lines: 3 * 30 + 2 * 4 = 98. The text may
    // be taller than its box, and the box keeps the size it was given.
    EXPECT_EQ(label->getTextSize(), (Size{48, 98}));

    label->setDimensions({});
    EXPECT_EQ(label->getContentSize(), (Size{144, 30}));
}

TEST_F(TextTest, TextFitsABoxOfItsOwnSizeAtEveryWindowScale) {
    // Measured before the pixel scale changes, so the exact match below proves that widths do not
    // depend on the scale. A tiny difference would push the last word onto a second line.
    const float width = measureText("Lv.35 Admiral", 20);
    Director::get().setPixelScale(1.6875f);
    const auto label = make<Label>("Lv.35 Admiral");
    label->setDimensions({width, 0});
    EXPECT_EQ(label->getLineCount(), 1);
    EXPECT_EQ(label->getTextSize().width, width);
}

TEST_F(TextTest, ShrinkingStopsAsSoonAsTheTextFitsAndIsUndoneForAShortOne) {
    const auto label = make<Label>("大和号战列舰");
    label->setContentSize({100, 24});
    label->setShrinkToFit(true);
    EXPECT_EQ(label->getLineCount(), 1);
    // Six characters at size 20 would be 120 wide. At 16 they take 96 and fit, so shrinking must
    // not go further.
    EXPECT_NEAR(label->getTextSize().width, 96, 0.01);

    label->setString("大和");
    EXPECT_EQ(label->getTextSize().width, 40);
}

TEST_F(TextTest, RichTextWrapsAcrossRunsAndEachLineIsAsHighAsItsLargest) {
    const auto text = make<RichText>(std::vector<TextRun>{{"获得", palette::text, 16}, {"大和", palette::brass, 32}});
    text->addRun({"号战列舰", palette::text, 16});
    // The widths add up to 32 + 64 + 64 = 160, and the run of size 32 sets the height of 40.
    EXPECT_EQ(text->getContentSize(), (Size{160, 40}));
    text->setDimensions({120, 0});
    // The first line takes one character of the last run, 32 + 64 + 16 = 112. The other three form
    // a line of size 16 that is 20 high, which gives 60 in total.
    EXPECT_EQ(text->getTextSize(), (Size{112, 60}));
}

TEST_F(TextTest, GlyphsLieOnWholePixelsAlsoAfterAZoomHasEnded) {
    constexpr float kScale = 1.6875f;
    Director::get().setPixelScale(kScale);
    auto& label = Director::get().getScene().add<Label>("舰 Lv.3");
    label.setPosition({100.3, 200.7});
    DrawList list;
    for (const float zoom : {1.f, 0.8f}) {
        label.setScale(zoom);
        list.recordScene();
        // The second recording is the one that sees the label at the same zoom as the recording
        // before it. The count of five also shows that a recording replaces the last one; the
        // space has no quad.
        list.recordScene();
        ASSERT_EQ(list.quadCount(), 5u);
        for (const Vertex& vertex : list.vertices()) {
            EXPECT_NEAR(vertex.x * kScale, std::round(vertex.x * kScale), 0.01);
            EXPECT_NEAR(vertex.y * kScale, std::round(vertex.y * kScale), 0.01);
        }
    }
}

TEST_F(TextTest, NumberFontsComeFromDataAndAnUnknownOneIsReported) {
    EXPECT_GT(make<NumberLabel>("critical", "-120")->getFontSize(), make<NumberLabel>("damage")->getFontSize());
    EXPECT_EQ(make<NumberLabel>("nonesuch", "7")->getString(), "7");
    // Exactly one report is expected, so the two fonts above must be known. The label with the
    // unknown font still works and keeps its string.
    EXPECT_THAT(takeProgrammingErrors(), testing::ElementsAre(testing::HasSubstr("nonesuch")));
}

}  // namespace
}  // namespace zorvy
