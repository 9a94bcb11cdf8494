// Real pixels, from the graphics driver with no display.

#include "engine/render/Atlas.h"
#include "engine/render/ClipNode.h"
#include "engine/render/ColorPanel.h"
#include "engine/render/DrawNode.h"
#include "engine/render/ImageTools.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/StencilClip.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "tests/support/RunTest.h"
#include "tests/support/Screenshot.h"

namespace zorvy {
namespace {

constexpr Color kRed = Color::rgb(0xFF0000);
constexpr Color kGreen = Color::rgb(0x00FF00);
constexpr Color kBlue = Color::rgb(0x0000FF);

// Draws into a scene of 100 by 100 units with the origin at the lower left. Tests add nodes and
// then name the colours expected at points of the scene.
class GlDrawingTest : public RunTest {
protected:
    GlDrawingTest() { Director::get().setWinSize({100, 100}); }

    static ColorPanel& addPanel(Node& parent, Color color, const Rect& box) {
        auto& panel = parent.add<ColorPanel>(color, box.size());
        panel.setPosition(box.origin());
        return panel;
    }

    // Takes a new screenshot, so each call also draws the scene, which some tests rely on to get
    // textures uploaded or copied.
    void expectColors(std::initializer_list<std::pair<Vec2, Color>> expected) {
        const Image shot = takeScreenshot();
        const float scale = Director::get().getPixelScale();
        for (const auto& [point, color] : expected) {
            // Scene y runs up and image rows run down. At scale 2 the shot is 200 high, so the
            // point (5, 5) is read at column 10, row 200 - 1 - 10 = 189.
            const Color seen = colorAt(shot, point.x * scale, shot.height - 1 - point.y * scale);
            const int difference =
                std::max({std::abs(seen.r - color.r), std::abs(seen.g - color.g), std::abs(seen.b - color.b)});
            // Blending rounds, so 2 steps per channel are allowed. Alpha is not compared.
            EXPECT_LE(difference, 2) << fmt::format("{},{} is {},{},{}", point.x, point.y, seen.r, seen.g, seen.b);
        }
    }

    Node& scene = Director::get().getScene();
};

TEST_F(GlDrawingTest, BlendsGreyAndRectangleClip) {
    // Two pixels per unit let the test look half a unit outside the clip: x 59.5 is pixel 119, and
    // the clip starts at 120.
    Director::get().setPixelScale(2);
    addPanel(scene, kBlue, {0, 0, 100, 100});
    addPanel(scene, kRed.withAlpha(128), {0, 0, 10, 10});
    addPanel(scene, kRed, {10, 0, 10, 10}).setBlend(kBlendAdditive);
    // Opaque blending replaces the blue instead of mixing with it, yet alpha still dims the red to
    // 128.
    addPanel(scene, kRed.withAlpha(128), {20, 0, 10, 10}).setBlend(kBlendOpaque);
    // Grey weighs the channels as the eye does, so pure green becomes 182 and not a third of 255.
    addPanel(scene, kGreen, {30, 0, 10, 10}).setGrey(true);
    auto& clip = scene.add<ClipNode>(Size{20, 20});
    clip.setPosition({60, 70});
    // Reaches past the clip on all sides. The clip covers x 60 to 80 and y 70 to 90, with the
    // upper edge outside, so (70, 90) stays blue.
    addPanel(clip, kGreen, {-100, -100, 200, 200});

    expectColors({{{5, 5}, {128, 0, 127}},
                  {{15, 5}, {255, 0, 255}},
                  {{25, 5}, {128, 0, 0}},
                  {{35, 5}, {182, 182, 182}},
                  {{60, 70}, kGreen},
                  {{59.5, 70}, kBlue},
                  {{70, 90}, kBlue}});
}

TEST_F(GlDrawingTest, StencilsNestInvertAndLeaveNothingBehind) {
    const auto mask = make<Node>();
    addPanel(*mask, palette::white, {0, 0, 60, 100});
    // Alpha 60 is about 0.24, under the threshold of 0.5 set below, so this strip does not count
    // as mask and (70, 50) stays black.
    addPanel(*mask, palette::white.withAlpha(60), {60, 0, 20, 100});
    auto& outer = scene.add<StencilClip>(mask);
    outer.setAlphaThreshold(0.5f);
    auto& hole = outer.add<StencilClip>(make<ColorPanel>(palette::white, Size{100, 30}));
    // Inverted, the 30 units at the bottom are cut out and the red shows above them.
    hole.setInverted(true);
    addPanel(hole, kRed, {0, 0, 100, 100});
    // Drawn after the hole but still within outer: green at (30, 5) shows that the hole's mask was
    // undone, and black at (70, 5) that the outer one still holds.
    addPanel(outer, kGreen, {0, 0, 100, 10});
    // A clip beside outer, not in it. It must work with its own mask alone, cutting the blue off
    // at x 10.
    addPanel(scene.add<StencilClip>(make<ColorPanel>(palette::white, Size{10, 100})), kBlue, {0, 90, 100, 10});

    expectColors({{{30, 50}, kRed},
                  {{70, 50}, palette::black},
                  {{30, 20}, palette::black},
                  {{30, 5}, kGreen},
                  {{70, 5}, palette::black},
                  {{5, 95}, kBlue},
                  {{30, 95}, kRed}});
}

TEST_F(GlDrawingTest, RenderTextureKeepsTheMomentUprightWithItsClips) {
    auto& view = addPanel(scene, kRed, {20, 40, 40, 40});
    addPanel(view.add<StencilClip>(make<ColorPanel>(palette::white, Size{10, 10})), kGreen, {0, 0, 40, 40});
    auto& still = scene.add<RenderTexture>();
    still.capture(view, view.getBoundingBox());
    // The view is gone and a frame has passed, so what is seen below can come only from the
    // captured pixels.
    view.removeFromParent();
    nextFrame();
    still.setOpacity(128);

    // The green corner is at the bottom, as in the view, so the capture is not upside down.
    // Opacity 128 over black halves the colours.
    expectColors({{{25, 45}, {0, 128, 0}}, {{25, 75}, {128, 0, 0}}, {{25, 35}, palette::black}});
}

TEST_F(GlDrawingTest, TexturesFollowLaterChanges) {
    auto& video = scene.add<Sprite>();
    video.setImage({1, 1, {255, 0, 0, 255}});
    video.setScale(20);
    // This character is a hollow box, so its centre is black until the text is changed to the
    // solid one.
    auto& label = scene.add<Label>("口", 60, kGreen);
    label.setPosition({50, 50});
    expectColors({{{5, 5}, kRed}, {{50, 50}, palette::black}});

    video.setImage({1, 1, {0, 0, 255, 255}});
    label.setString("■");
    // With the edge at 24 and an outline of 6, red reaches 30 units from the centre; the points
    // checked lie 27 or 28 away.
    label.setOutline(kRed, 6);
    // The square's edges lie 24 units from its centre; the outline must stand equally on all sides.
    expectColors(
        {{{5, 5}, kBlue}, {{50, 50}, kGreen}, {{22, 50}, kRed}, {{77, 50}, kRed}, {{50, 22}, kRed}, {{50, 77}, kRed}});
}

Image solid(Color color, int width, int height) {
    Image image = blankImage(width, height);
    for (std::size_t at = 0; at < image.pixels.size(); at += 4) {
        image.pixels[at] = color.r;
        image.pixels[at + 1] = color.g;
        image.pixels[at + 2] = color.b;
        image.pixels[at + 3] = color.a;
    }
    return image;
}

TEST_F(GlDrawingTest, DrawnPixelsLeaveMainMemoryAndAreReadBackForWhatNeedsThem) {
    auto& picture = scene.add<Sprite>();
    // One red pixel and one transparent one, so hit tests have both cases to tell apart.
    picture.setImage({2, 1, {255, 0, 0, 255, 0, 0, 0, 0}});
    picture.setAnchorPoint({0, 0});
    picture.setScale(20);
    Atlas atlas;
    atlas.clear(256);
    const TextureRegion red = atlas.add(solid(kRed, 8, 8));
    auto& onPage = scene.add<Sprite>();
    onPage.setFrame(std::make_shared<SpriteFrame>(red, Size{8, 8}));
    onPage.setPosition({80, 80});
    // This draw hands the pixels to the driver; the checks below depend on it having happened.
    expectColors({{{3, 10}, kRed}, {{80, 80}, kRed}});

    const std::shared_ptr<Texture>& own = picture.getFrame()->getRegion().texture;
    EXPECT_FALSE(own->holdsPixels());
    EXPECT_FALSE(red.texture->holdsPixels());
    // Hit tests on transparent pixels, halving and repacking read them back.
    EXPECT_EQ(picture.getPixel({0.5f, 0.5f}), kRed);
    EXPECT_EQ(picture.getPixel({1.5f, 0.5f}).a, 0);
    EXPECT_EQ(picture.getFrame()->getRegion().copyPixels().pixels,
              (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 0, 0}));
    // A picture pasted into a page that the driver holds is read with the rest, and drawn.
    const TextureRegion blue = atlas.add(solid(kBlue, 8, 8));
    EXPECT_EQ(blue.copyPixels().pixels, solid(kBlue, 8, 8).pixels);
    EXPECT_EQ(red.copyPixels().pixels, solid(kRed, 8, 8).pixels);
    // Holding brings the pixels back into main memory until they are dropped again.
    red.texture->holdPixels();
    EXPECT_TRUE(red.texture->holdsPixels());
    red.texture->dropHeldPixels();
    EXPECT_FALSE(red.texture->holdsPixels());
    onPage.setFrame(std::make_shared<SpriteFrame>(blue, Size{8, 8}));
    expectColors({{{80, 80}, kBlue}});

    // Repacking copies from page to page in the driver; the old page goes once the copy is made.
    std::vector<TextureRegion> repacked{red};
    // Updates the regions in the list to point at the new page; red itself still names the old
    // one.
    atlas.repack(repacked, 256);
    // The copy has yet to be made, so the old page must live until the next draw.
    EXPECT_FALSE(red.texture->isReleased());
    onPage.setFrame(std::make_shared<SpriteFrame>(repacked[0], Size{8, 8}));
    expectColors({{{80, 80}, kRed}});
    EXPECT_TRUE(red.texture->isReleased());
    EXPECT_EQ(repacked[0].copyPixels().pixels, solid(kRed, 8, 8).pixels);
}

TEST_F(GlDrawingTest, PolygonsAreFilledAlsoWhenMirroredAndSkewed) {
    auto& triangle = scene.add<DrawNode>();
    triangle.drawPolygon({{0, 0}, {60, 0}, {0, 60}}, kRed);
    triangle.setPosition({80, 0});
    // Mirroring turns the corners' order around, so a renderer that skips back faces would lose
    // the triangle. It now spans (80, 0), (20, 0) and (80, 60).
    triangle.setScaleX(-1);
    auto& disc = scene.add<DrawNode>();
    disc.drawCircle({}, 15, kGreen);
    disc.setPosition({30, 75});
    auto& leaning = scene.add<DrawNode>();
    leaning.drawRect({0, 0, 10, 20}, kBlue);
    leaning.setPosition({60, 60});
    // Moves points to the right by their height. At y 62 the bar covers x 62 to 72, at y 78 it
    // covers 78 to 88.
    leaning.setSkew({45, 0});

    // (42, 87) is 12 units off the disc's centre both ways, about 17 in a straight line, so it
    // lies outside the radius of 15 though inside the square around it.
    expectColors({{{75, 5}, kRed},
                  {{30, 5}, kRed},
                  {{25, 50}, palette::black},
                  {{30, 75}, kGreen},
                  {{42, 87}, palette::black},
                  {{18, 63}, palette::black},
                  {{65, 62}, kBlue},
                  {{65, 78}, palette::black},
                  {{82, 78}, kBlue}});
}

}  // namespace
}  // namespace zorvy
