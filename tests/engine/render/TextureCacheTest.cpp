#include "engine/render/TextureCache.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <thread>

#include "base/Files.h"
#include "base/Resources.h"
#include "engine/art/PictureCatalogue.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Director.h"
#include "engine/text/GlyphCache.h"
#include "tests/support/RunTest.h"

namespace zorvy {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color kRed = Color::rgb(0xFF0000);
constexpr Color kBlue = Color::rgb(0x0000FF);

constexpr const char* kArt = R"(<art>
  <picture name="test/corner" size="40,20"><rect width="20" height="10" fill="#FF0000"/></picture>
  <picture name="test/part_{n}" size="40,20"><rect width="40" height="20" fill="#0000FF"/></picture>
  <picture name="test/tile_{n}" size="1000,400"><rect width="10" height="10" fill="#0000FF"/></picture>
  <picture name="test/bar_{n}" size="10,10"><rect width="{n}" height="10" fill="#0000FF"/></picture>
  <picture name="test/backdrop_{n}" size="1200,640"><rect width="10" height="10" fill="#FF0000"/></picture>
</art>)";

/// Four by two pixels: red on the left, blue on the right.
constexpr const char* kSheetImage = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="2">
  <rect width="2" height="2" fill="#FF0000"/><rect x="2" width="2" height="2" fill="#0000FF"/></svg>)";

class TextureCacheTest : public RunTest {
protected:
    TextureCacheTest() {
        write("art/test.xml", kArt);
        write("img/sheet.svg", kSheetImage);
        Resources::get().addFolder(folder);
    }
    ~TextureCacheTest() override { std::filesystem::remove_all(folder); }

    void write(const char* name, std::string_view content) { ASSERT_TRUE(writeFileAtomically(folder / name, content)); }

    void writeSheet(const char* name, std::string_view frame) {
        write(name, fmt::format("<plist><dict><key>metadata</key><dict><key>textureFileName</key>"
                                "<string>sheet.svg</string></dict>\n"
                                "<key>frames</key><dict><key>flag.png</key><dict>{}</dict></dict></dict></plist>",
                                frame));
    }

    std::filesystem::path folder = std::filesystem::temp_directory_path() / fmt::format("zorvy-textures-{}", getpid());
    DrawList list;
};

TEST_F(TextureCacheTest, APictureIsRasterisedWhenFirstDrawnAndAgainAtANewScale) {
    auto& sprite = Director::get().getScene().add<Sprite>("test/corner");
    EXPECT_EQ(sprite.getContentSize(), (Size{40, 20}));
    EXPECT_EQ(TextureCache::get().getAtlas().pageCount(), 0u);

    for (const float scale : {1.f, 1.25f}) {
        Director::get().setPixelScale(scale);
        list.recordScene();
        EXPECT_EQ(sprite.getFrame()->getRegion().copyPixels().width, 40 * scale);
        EXPECT_EQ(sprite.getFrame()->getRegion(0.4f).copyPixels().width, 20 * scale);
        EXPECT_EQ(sprite.getFrame()->getRegion(1.5f).copyPixels().width, 80 * scale);
    }
}

TEST_F(TextureCacheTest, AFramesNewPicturesAreRasterisedTogetherAndAllDrawnInThatFrame) {
    auto& scene = Director::get().getScene();
    std::vector<Sprite*> bars;
    for (int bar = 1; bar <= 6; ++bar) bars.push_back(&scene.add<Sprite>(fmt::format("test/bar_{}", bar)));
    auto& zoomed = scene.add<Sprite>("test/corner");
    zoomed.setScale(2);
    // Large enough to be drawn on its own, in bands.
    auto& large = scene.add<Sprite>("test/tile_1");

    list.recordScene();
    EXPECT_EQ(list.quadCount(), 8u);
    EXPECT_EQ(large.getPixel({5, 395}), kBlue);
    for (int bar = 1; bar <= 6; ++bar) {
        const auto alone = PictureCatalogue::get().rasterise(fmt::format("test/bar_{}", bar), 1);
        ASSERT_TRUE(alone);
        EXPECT_EQ(bars[bar - 1]->getFrame()->getRegion().copyPixels().pixels, alone->image.pixels) << bar;
    }
    EXPECT_EQ(zoomed.getFrame()->getRegion(2).copyPixels().width, 80);
    const double rasterised = TextureCache::get().getRasterisingTime();
    list.recordScene();
    EXPECT_EQ(list.quadCount(), 8u);
    EXPECT_EQ(TextureCache::get().getRasterisingTime(), rasterised);
}

// A battle shows a ship's parts at their own size and, in a close-up, at twice it: once the close-up is over, the room
// of those copies goes to the next close-up's, on the same page. Copies made ahead, as a battle's particles' are,
// stay; and a picture drawn only at twice its size, or a file, which gains nothing from it, gets one copy alone.
TEST_F(TextureCacheTest, ADoubleSizedCopyThatFramesNoLongerDrawGivesItsRoomToTheNext) {
    TextureCache& cache = TextureCache::get();
    auto& scene = Director::get().getScene();
    auto& field = scene.add<Sprite>("test/part_1");
    auto& closeUp = scene.add<Sprite>("test/part_1");
    closeUp.setScale(2);
    const auto particle = cache.getFrame("test/part_2");
    particle->getRegion(0.4f);
    const TextureRegion madeAhead = particle->getRegion(2);
    auto& file = scene.add<Sprite>("img/sheet.svg");
    file.setScale(2);
    list.recordScene();
    const TextureRegion first = closeUp.getFrame()->getRegion(2);
    EXPECT_EQ(first.copyPixels().width, 80);
    EXPECT_EQ(file.getPixel({1, 1}), kRed);
    EXPECT_EQ(file.getPixel({3, 1}), kBlue);

    closeUp.setVisible(false);
    for (int frame = 0; frame < 25; ++frame) list.recordScene();
    auto& next = scene.add<Sprite>("test/part_3");
    next.setScale(2);
    list.recordScene();
    const TextureRegion taken = next.getFrame()->getRegion(2);
    EXPECT_EQ(taken.texture, first.texture);
    EXPECT_EQ(std::pair(taken.u0, taken.v0), std::pair(first.u0, first.v0));
    EXPECT_EQ(next.getPixel({20, 10}), kBlue);
    EXPECT_EQ(field.getPixel({20, 10}), kBlue);
    const TextureRegion kept = particle->getRegion(2);
    EXPECT_EQ(std::pair(kept.u0, kept.v0), std::pair(madeAhead.u0, madeAhead.v0));

    // Shown again, the close-up draws a new copy, and a picture first drawn large is drawn again at its own size.
    closeUp.setVisible(true);
    field.setVisible(false);
    next.setScale(1);
    const double rasterised = cache.getRasterisingTime();
    list.recordScene();
    EXPECT_GT(cache.getRasterisingTime(), rasterised);
    EXPECT_EQ(closeUp.getFrame()->getRegion(2).copyPixels().width, 80);
    EXPECT_EQ(next.getFrame()->getRegion().copyPixels().width, 40);
    EXPECT_EQ(cache.getAtlas().pageCount(), 1u);
}

TEST_F(TextureCacheTest, PixelAtAPointFollowsFlipAndStretch) {
    const auto sprite = make<Sprite>("test/corner");
    EXPECT_EQ(sprite->getPixel({5, 15}), kRed);
    for (const Vec2 clear : {Vec2{35, 15}, Vec2{5, 5}, Vec2{-1, 15}, Vec2{5, 1e30}}) {
        EXPECT_EQ(sprite->getPixel(clear).a, 0);
    }
    sprite->setFlippedX(true);
    sprite->setFlippedY(true);
    sprite->setContentSize({80, 40});
    EXPECT_EQ(sprite->getPixel({70, 10}), kRed);
    EXPECT_EQ(sprite->getPixel({10, 30}).a, 0);
}

TEST_F(TextureCacheTest, MissingAndMalformedPicturesAreReportedAndTheSpriteStays) {
    write("img/broken.png", "\x89PNG\r\n\x1a\n and no more");
    const auto sprite = make<Sprite>("test/corner");
    for (const char* name : {"nonesuch.png", "img/broken.png"}) {
        sprite->setPicture(name);
        EXPECT_THAT(takeProgrammingErrors(), ElementsAre(HasSubstr(name)));
        EXPECT_EQ(sprite->getPictureName(), "test/corner");
    }
}

TEST_F(TextureCacheTest, PurgeFreesPagesAndKeepsWhatIsShown) {
    TextureCache& cache = TextureCache::get();
    const auto kept = make<Sprite>("test/corner");
    kept->getFrame()->getRegion();
    for (int i = 0; i < 11; ++i) cache.getFrame(fmt::format("test/tile_{}", i))->getRegion();
    const std::weak_ptr<Texture> oldPage = kept->getFrame()->getRegion().texture;
    ASSERT_EQ(cache.getAtlas().pageCount(), 2u);

    cache.purge();
    EXPECT_EQ(cache.getAtlas().pageCount(), 1u);
    EXPECT_TRUE(oldPage.expired());
    EXPECT_EQ(kept->getPixel({5, 15}), kRed);
}

// No frame pays for the whole repack, and nothing that is shown is rasterised again: pictures at each size and glyphs
// are copied into the newest page's room.
TEST_F(TextureCacheTest, PagesThatPileUpLeaveAFrameAtATimeIntoTheNewestPage) {
    TextureCache& cache = TextureCache::get();
    const auto kept = make<Sprite>("test/corner");
    kept->getFrame()->getRegion();
    kept->getFrame()->getRegion(0.4f);
    const GlyphKey letter{'A', 20, 0, false};
    ASSERT_TRUE(GlyphCache::get().getGlyph(letter).region.texture);
    const std::weak_ptr<Texture> oldest = kept->getFrame()->getRegion().texture;
    for (int i = 0; i < 21; ++i) cache.getFrame(fmt::format("test/tile_{}", i))->getRegion();
    const auto shown = cache.getFrame("test/tile_20");
    ASSERT_EQ(cache.getAtlas().pageCount(), 3u);
    const double rasterised = cache.getRasterisingTime();
    const std::uint32_t generation = cache.getAtlasGeneration();

    cache.prepareToDraw();
    EXPECT_TRUE(oldest.expired());
    EXPECT_EQ(cache.getAtlas().pageCount(), 2u);
    EXPECT_NE(cache.getAtlasGeneration(), generation);
    cache.prepareToDraw();
    EXPECT_EQ(cache.getAtlas().pageCount(), 1u);

    const auto& newest = shown->getRegion().texture;
    EXPECT_EQ(kept->getFrame()->getRegion().texture, newest);
    EXPECT_EQ(kept->getFrame()->getRegion(0.4f).texture, newest);
    EXPECT_EQ(GlyphCache::get().getGlyph(letter).region.texture, newest);
    EXPECT_GT(GlyphCache::get().getGlyph(letter).region.copyPixels().width, 0);
    EXPECT_EQ(kept->getPixel({5, 15}), kRed);
    EXPECT_EQ(cache.getRasterisingTime(), rasterised);
}

// A screen out of sight, such as the harbour under a battle, gives back its backdrop's pixels, which are made again
// when it shows; what is drawn, and what lies in the atlas, keeps them. A screen closed and opened again within two
// seconds finds its backdrop as it was.
TEST_F(TextureCacheTest, LargePicturesOfTheirOwnThatGoUndrawnLetGoOfTheirPixels) {
    auto& scene = Director::get().getScene();
    auto& hidden = scene.add<Sprite>("test/backdrop_1");
    auto& shown = scene.add<Sprite>("test/backdrop_2");
    auto& small = scene.add<Sprite>("test/corner");
    list.recordScene();
    const std::weak_ptr<Texture> hiddenPixels = hidden.getFrame()->getRegion().texture;
    const std::weak_ptr<Texture> shownPixels = shown.getFrame()->getRegion().texture;
    const std::weak_ptr<Texture> page = small.getFrame()->getRegion().texture;
    ASSERT_FALSE(TextureCache::get().getAtlas().holds(hidden.getFrame()->getRegion()));

    hidden.setVisible(false);
    small.setVisible(false);
    for (int frame = 0; frame < 100; ++frame) list.recordScene();
    EXPECT_FALSE(hiddenPixels.expired());
    for (int frame = 0; frame < 60; ++frame) list.recordScene();
    EXPECT_TRUE(hiddenPixels.expired());
    EXPECT_FALSE(shownPixels.expired());
    EXPECT_FALSE(page.expired());

    hidden.setVisible(true);
    list.recordScene();
    EXPECT_EQ(hidden.getPixel({5, 635}), kRed);
    EXPECT_EQ(small.getPixel({5, 15}), kRed);
}

// Where the pictures change wholesale, as at a battle's start, a backdrop that the last frame did not draw lets go of
// its pixels at once, and one on show keeps them.
TEST_F(TextureCacheTest, APurgeLetsGoOfTheBackdropsThatNoFrameIsDrawing) {
    auto& scene = Director::get().getScene();
    auto& hidden = scene.add<Sprite>("test/backdrop_1");
    auto& shown = scene.add<Sprite>("test/backdrop_2");
    list.recordScene();
    const std::weak_ptr<Texture> hiddenPixels = hidden.getFrame()->getRegion().texture;
    const std::weak_ptr<Texture> shownPixels = shown.getFrame()->getRegion().texture;

    hidden.setVisible(false);
    list.recordScene();
    list.recordScene();
    TextureCache::get().purge();
    EXPECT_TRUE(hiddenPixels.expired());
    EXPECT_FALSE(shownPixels.expired());
    hidden.setVisible(true);
    list.recordScene();
    EXPECT_EQ(hidden.getPixel({5, 635}), kRed);
}

// A card that shows a backdrop small draws from its half-sized copy in the atlas, which outlives the backdrop's own
// pixels: shown again, it is neither read back nor halved, and shown whole, it is read back and keeps that copy.
TEST_F(TextureCacheTest, TheSmallCopyOfAHiddenBackdropStaysInTheAtlas) {
    auto& card = Director::get().getScene().add<Sprite>("test/backdrop_1");
    card.setScale(0.4f);
    list.recordScene();
    const TextureRegion half = card.getFrame()->getRegion(0.4f);
    ASSERT_TRUE(TextureCache::get().getAtlas().holds(half));
    const std::weak_ptr<Texture> whole = card.getFrame()->getRegion().texture;

    card.setVisible(false);
    for (int frame = 0; frame < 160; ++frame) list.recordScene();
    ASSERT_TRUE(whole.expired());
    const double rasterised = TextureCache::get().getRasterisingTime();
    card.setVisible(true);
    list.recordScene();
    EXPECT_EQ(TextureCache::get().getRasterisingTime(), rasterised);
    EXPECT_EQ(list.batches().back().texture, half.texture);

    card.setScale(1);
    list.recordScene();
    EXPECT_GT(TextureCache::get().getRasterisingTime(), rasterised);
    EXPECT_EQ(card.getPixel({5, 635}), kRed);
    EXPECT_EQ(card.getFrame()->getRegion(0.4f).texture, half.texture);
    EXPECT_EQ(card.getFrame()->getRegion(0.4f).u0, half.u0);
}

// Text keeps regions of the atlas that it adds anew only when it is next drawn: an old page's pixels go at once, unless
// a recorded drawing still draws from them.
TEST_F(TextureCacheTest, RepackingFreesOldPagesUnlessARecordedDrawingUsesThem) {
    TextureCache& cache = TextureCache::get();
    const auto kept = make<Sprite>("test/corner");
    const TextureRegion stale = kept->getFrame()->getRegion();
    for (int i = 0; i < 11; ++i) cache.getFrame(fmt::format("test/tile_{}", i))->getRegion();
    const TextureRegion drawn = cache.getFrame("test/tile_10")->getRegion();
    ASSERT_NE(drawn.texture, stale.texture);
    auto drawing = std::make_shared<DrawList>();
    drawing->addRegion(drawn, {}, {0, 0, 10, 10}, {});
    const Texture still(drawing);

    cache.purge();
    EXPECT_TRUE(stale.texture->isReleased());
    EXPECT_EQ(stale.copyPixels().width, 0);
    EXPECT_FALSE(drawn.texture->isReleased());
    EXPECT_EQ(drawn.copyPixels().width, 1000);
    EXPECT_EQ(kept->getPixel({5, 15}), kRed);
}

TEST_F(TextureCacheTest, BackgroundLoadsCallBackOnceAlsoOnFailure) {
    run.provide<Clock>(std::make_unique<Clock>());
    std::map<std::string, std::vector<bool>> results;
    for (const char* name : {"test/corner", "test/tile_1", "nonesuch.png", "test/tile_2"}) {
        TextureCache::get().loadInBackground(name,
                                             [&, name](auto frame) { results[name].push_back(frame != nullptr); });
    }
    EXPECT_TRUE(results.empty());
    while (results.size() < 4) {
        nextFrame();
        std::this_thread::yield();
    }
    nextFrame();
    EXPECT_THAT(results["test/tile_2"], ElementsAre(true));
    EXPECT_THAT(results["nonesuch.png"], ElementsAre(false));
    EXPECT_EQ(TextureCache::get().getAtlas().pageCount(), 1u);

    // A Run may end while a thread is still at work.
    TextureCache::get().loadInBackground("test/tile_3", {});
    nextFrame();
}

TEST_F(TextureCacheTest, SheetFramesAreTurnedUprightUntrimmedAndOutliveTheirSheet) {
    writeSheet("img/ui.plist",
               "<key>frame</key><string>{{0,0},{2,4}}</string><key>rotated</key><true/>"
               "<key>sourceSize</key><string>{4,4}</string><key>offset</key><string>{1,0}</string>");
    TextureCache& cache = TextureCache::get();
    cache.addSheet("img/drawn_by_the_catalogue.plist");
    cache.addSheet("img/ui.plist");
    const auto sprite = make<Sprite>("flag.png");
    cache.removeSheet("img/ui.plist");

    EXPECT_FALSE(cache.exists("flag.png"));
    EXPECT_EQ(sprite->getContentSize(), (Size{4, 4}));
    EXPECT_EQ(sprite->getPixel({2.5, 3.5}), kBlue);
    EXPECT_EQ(sprite->getPixel({2.5, 0.5}), kRed);
    EXPECT_EQ(sprite->getPixel({1.5, 0.5}).a, 0);
}

TEST_F(TextureCacheTest, APictureFileThatAnUpdateBringsIsFoundAfterItWasMissing) {
    TextureCache& cache = TextureCache::get();
    EXPECT_TRUE(cache.exists("test/part_2"));
    EXPECT_FALSE(cache.exists("test/flag"));
    EXPECT_FALSE(cache.exists("test/flag"));

    write("test/flag.png", "as an update writes it");
    EXPECT_TRUE(cache.exists("test/flag"));
    EXPECT_TRUE(cache.exists("test/part_3"));
}

TEST_F(TextureCacheTest, AMalformedSheetNamesItsFileAndLine) {
    for (const char* box : {"{{3,0},{2,2}}", "{{-1,0},{2,2}}", "{{0,0},{1e99,2}}", "{{0,0},{nan,2}}", "{0}", "<"}) {
        writeSheet("img/bad.plist", fmt::format("<key>frame</key><string>{}</string>", box));
        TextureCache::get().addSheet("img/bad.plist");
        EXPECT_THAT(takeProgrammingErrors(), ElementsAre(HasSubstr("img/bad.plist:2:"))) << box;
        TextureCache::get().removeSheet("img/bad.plist");
    }
}

}  // namespace
}  // namespace zorvy
