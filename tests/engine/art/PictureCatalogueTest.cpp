/*
 * Writes small art files into a temporary resource folder, builds a catalogue over them and checks
 * how names are matched, how drawings become pixels and how mistakes are reported. The shipped art
 * stays available beside the test's own. A catalogue reads its declarations when it is made, so a
 * test writes its files first. Faults in a declaration are reported at that point, faults inside a
 * drawing when the picture is rasterised.
 */
#include "engine/art/PictureCatalogue.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <future>

#include "base/Resources.h"
#include "tests/support/RunTest.h"

namespace zorvy {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Pixel = std::array<int, 4>;

// Pixels lie row by row with four bytes each, in the order red, green, blue, alpha. Numbers are
// returned as int so that a failed check prints them as numbers and not as characters.
Pixel pixelAt(const Image& image, int x, int y) {
    const std::uint8_t* pixel = &image.pixels.at(static_cast<std::size_t>(y * image.width + x) * 4);
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

class PictureCatalogueTest : public RunTest {
protected:
    PictureCatalogueTest() {
        std::filesystem::create_directories(folder_ / "art");
        Resources::get().addFolder(folder_);
    }
    ~PictureCatalogueTest() override { std::filesystem::remove_all(folder_); }

    void write(const std::string& name, std::string_view content) {
        std::filesystem::create_directories((folder_ / name).parent_path());
        // Binary mode keeps the bytes as given, and the stream closes at the end of the statement,
        // so the content is complete before a catalogue reads it.
        std::ofstream(folder_ / name, std::ios::binary) << content;
    }
    void writeArt(std::string_view declarations) {
        write("art/test.xml", fmt::format("<art>\n{}\n</art>", declarations));
    }

private:
    const std::filesystem::path folder_ =
        std::filesystem::temp_directory_path() / fmt::format("zorvy-art-{}", getpid());
};

TEST_F(PictureCatalogueTest, NamesFindTheMostExactPatternWhateverTheirFolder) {
    writeArt(R"(<palette name="t"><entry key="red" wide="7"/></palette>
                <picture name="t{a}_{b}" size="1,1"/> <picture name="t5_{b:1-3}" size="2,1"/>
                <picture name="t5_2.png" size="3,1"/> <picture name="t_{colour:@t}" size="{wide},1"/>
                <picture name="sub/t_{side:left|leftmost} t_{letter:?}" size="8,1"/>)");
    const PictureCatalogue catalogue;
    // The width tells which pattern won. For "t5_4.png" the 4 is outside 1-3, so the general
    // pattern with width 1 applies, while "03" counts as 3 and gives 2. "t_red" takes its 7 from
    // the palette entry. A single Chinese character is one letter, however many bytes it has.
    // Leading folders and the extension do not count against a match.
    const std::pair<const char*, float> found[] = {
        {"t4_1", 1}, {"t5_4.png", 1},          {"t5_03.png", 2},         {"t_red", 7},
        {"t_炮", 8}, {"img/icon/t5_2.png", 3}, {"img/sub/t_leftmost", 8}};
    for (const auto& [name, width] : found) {
        ASSERT_TRUE(catalogue.exists(name)) << name;
        EXPECT_EQ(catalogue.measure(name)->width, width) << name;
    }
    // Among these are a name with two letters where one is allowed, a character cut off after its
    // first byte, and a number too large to hold. Looking up and drawing must agree on all of
    // them.
    for (const char* name : {"", ".png", "t_blue", "t_left", "t_炮击", "t_\xE7", "t5_", "t5_2x", "xt5_2",
                             "t5_99999999999999999999999", "kit/"}) {
        EXPECT_FALSE(catalogue.exists(name)) << name;
        EXPECT_FALSE(catalogue.rasterise(name, 1)) << name;
    }
}

TEST_F(PictureCatalogueTest, APictureCarriesTextWhenItWritesWordsAnywhereInIt) {
    writeArt(
        R"(<picture name="badge" size="96,96"><circle cx="48" cy="48" r="44"/><text x="48" y="56">8强</text></picture>
                <picture name="framed" size="96,96"><g><rect width="96" height="96"/><text x="4" y="20">N</text></g></picture>
                <picture name="plain" size="96,96"><circle cx="48" cy="48" r="44"/></picture>
                <drawing name="test_words" words=""><text>{words}</text></drawing>
                <drawing name="test_ring"><circle cx="48" cy="48" r="44"/></drawing>
                <drawing name="test_sign"><part drawing="test_words"/></drawing>
                <picture name="lettered" size="96,64"><part drawing="test_words" words="VS"/></picture>
                <picture name="signed" size="96,64"><part drawing="test_ring"/><part drawing="test_sign" words="VS"/></picture>
                <picture name="ringed" size="96,96"><part drawing="test_ring"/></picture>)");
    const PictureCatalogue catalogue;
    // The words may stand directly in the picture, inside a group, in a drawing it uses, or in a
    // drawing used by that one, as in "signed".
    for (const char* name : {"badge", "framed", "lettered", "signed"}) EXPECT_TRUE(catalogue.carriesText(name)) << name;
    EXPECT_FALSE(catalogue.carriesText("ringed"));
    EXPECT_FALSE(catalogue.carriesText("plain"));
    EXPECT_FALSE(catalogue.carriesText("missing"));
}

TEST_F(PictureCatalogueTest, PixelsArePremultipliedAndFollowTheScale) {
    writeArt(
        R"(<picture name="t" size="10,4" slice="1,2,3,0"><rect width="5" height="4" fill="#FF000080"/></picture>)");
    const PictureCatalogue catalogue;
    const auto picture = catalogue.rasterise("t", 2.5f);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 10);
    EXPECT_EQ(picture->slice->right, 3);
    EXPECT_EQ(picture->image.width, 25);
    EXPECT_EQ(picture->image.height, 10);
    // The rectangle is 5 * 2.5 = 12.5 pixels wide, so column 11 is fully covered and 14 is empty.
    // Red is at most 128 and not 255 because it is multiplied by the alpha of 0x80.
    EXPECT_THAT(pixelAt(picture->image, 11, 9),
                ElementsAre(testing::Le(128), 0, 0, testing::AllOf(testing::Ge(127), testing::Le(128))));
    EXPECT_EQ(pixelAt(picture->image, 14, 9), (Pixel{0, 0, 0, 0}));

    EXPECT_FALSE(catalogue.rasterise("t", 0));
    EXPECT_FALSE(catalogue.rasterise("t", NAN));
    // A huge scale is not refused but held to 4096 pixels.
    EXPECT_EQ(catalogue.rasterise("kit/divider", 1e9f)->image.width, 4096);
}

TEST_F(PictureCatalogueTest, APartsAttributesWinOverDefaultsAndThoseOverTheSurroundings) {
    writeArt(R"(<drawing name="t/dot" c="#00FF00" x="{slot*4}"><rect x="{x}" width="4" height="4" fill="{c}"/></drawing>
                <picture name="t{id}" size="12,4" c="#FF0000">
                  <part drawing="t/dot" slot="0"/>
                  <repeat count="3"><when value="{id/100%10-i}" is="0"><part drawing="t/dot" slot="{i}" c="{c}"/></when></repeat>
                </picture>)");
    // With whole-number division 1299 / 100 % 10 is 2, so the condition holds for i = 2 alone, and
    // the part lands at x = 8 in the picture's red. The first part gives no colour, so the
    // drawing's own green wins over that red. Slot 1 stays empty.
    const auto picture = PictureCatalogue().rasterise("t1299", 1);
    ASSERT_TRUE(picture) << picture.error().message;
    EXPECT_EQ(pixelAt(picture->image, 2, 2), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(pixelAt(picture->image, 6, 2), (Pixel{0, 0, 0, 0}));
    EXPECT_EQ(pixelAt(picture->image, 10, 2), (Pixel{255, 0, 0, 255}));
}

TEST_F(PictureCatalogueTest, ARealFileWinsAndKeepsTheDrawingsInsets) {
    using namespace std::string_view_literals;
    // The content is a binary PPM image of two pixels despite its extension. It keeps its own
    // width of 2 whatever the scale, and takes the slice from the drawing of the same name.
    write("kit/card.png", "P6 2 1 255 \x01\x02\x03\x04\x05\x06"sv);
    write("kit/well.png", "\x89PNG and no more");
    const PictureCatalogue catalogue;

    const auto picture = catalogue.rasterise("kit/card", 3);
    ASSERT_TRUE(picture) << picture.error().message;
    EXPECT_EQ(picture->width, 2);
    EXPECT_EQ(pixelAt(picture->image, 1, 0), (Pixel{4, 5, 6, 255}));
    EXPECT_TRUE(picture->slice);
    // A real file that cannot be decoded is an error; the drawing does not quietly take its place.
    EXPECT_THAT(catalogue.rasterise("kit/well", 1).error().message, HasSubstr("kit/well.png"));
    EXPECT_FALSE(catalogue.exists("../res/art/kit.xml"));
}

TEST_F(PictureCatalogueTest, AMalformedFileIsReportedWithItsPositionAndTheOthersStillWork) {
    for (const char* declaration :
         {R"(<picture name="t"></drawing>)", R"(<picture name="{id}" size="1,1"/>)", R"(<picture name="t{a:@none}"/>)",
          R"(<picture name="t{a"/>)", R"(<picture name="kit/card"/>)", R"(<pitcure/>)"}) {
        writeArt(declaration);
        const PictureCatalogue catalogue;
        EXPECT_THAT(takeProgrammingErrors(), testing::Contains(HasSubstr("art/test.xml:2:"))) << declaration;
        // One bad file must not cost the pictures declared in others.
        EXPECT_TRUE(catalogue.exists("kit/popup"));
    }
}

TEST_F(PictureCatalogueTest, AFaultyDrawingIsAnErrorWithItsPosition) {
    // A picture that contains itself and a repeat without sensible bounds must end in an error and
    // not run on. The delimiter x is needed because that text contains a bracket followed by a
    // quote, which would end a plain raw string.
    const std::pair<const char*, const char*> faults[] = {
        {R"(<rect width="{wide}"/>)", "no parameter \"wide\""},
        {R"(<rect width="{1/0}"/>)", "division by zero"},
        {R"(<rect width="{(1+2}"/>)", "without ')'"},
        {R"(<rect fill="{brass*2}"/>)", "does not apply to a colour"},
        {R"x(<rect fill="up(#000000,#FFFFFF)"/>)x", "is not a paint"},
        {R"(<part drawing="none"/>)", "no drawing"},
        {R"(<let palette="quality:9"/>)", "has no entry"},
        {R"(<image name="t"/>)", "nest too deeply"},
        {R"(<repeat count="1e15"/>)", "too many elements"},
        {R"(<filter/>)", "cannot be drawn"},
    };
    for (const auto& [body, complaint] : faults) {
        writeArt(fmt::format(R"(<picture name="t" size="4,4">{}</picture>)", body));
        const auto picture = PictureCatalogue().rasterise("t", 1);
        ASSERT_FALSE(picture) << body;
        EXPECT_THAT(picture.error().message, testing::AllOf(HasSubstr("art/test.xml:2:"), HasSubstr(complaint)));
    }
}

TEST_F(PictureCatalogueTest, WorkerThreadsDrawTheSamePixels) {
    const PictureCatalogue& catalogue = PictureCatalogue::get();
    const auto draw = [&catalogue] { return catalogue.rasterise("logo", 0.5f)->image.pixels; };
    auto first = std::async(std::launch::async, draw);
    auto second = std::async(std::launch::async, draw);
    // This thread draws while the two others may still be at work on the same catalogue.
    const auto here = draw();
    EXPECT_EQ(first.get(), here);
    EXPECT_EQ(second.get(), here);
}

TEST_F(PictureCatalogueTest, EveryShippedPictureDrawsSomething) {
    constexpr float kThumbnailSide = 24;
    const PictureCatalogue& catalogue = PictureCatalogue::get();
    for (const std::string& name : catalogue.exampleNames()) {
        const auto metrics = catalogue.measure(name);
        const auto picture =
            catalogue.rasterise(name, metrics ? kThumbnailSide / std::max(metrics->width, metrics->height) : 1);
        if (!picture) {
            ADD_FAILURE() << picture.error().message;
            continue;
        }
        // In premultiplied pixels a wholly transparent picture has nothing but zero bytes.
        EXPECT_GT(std::ranges::max(picture->image.pixels), 0) << name << " is blank";
    }
}

}  // namespace
}  // namespace zorvy
