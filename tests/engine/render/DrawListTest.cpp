/*
 * Builds small scenes, records them into a DrawList and checks the batches, clips, colours and
 * quads that result, without comparing pixels. record fills the same list anew each time, so
 * counts are for the latest recording only, and list may be read directly until the next one.
 */
#include "engine/render/DrawList.h"

#include "engine/render/ClipNode.h"
#include "engine/render/ColorPanel.h"
#include "engine/render/MotionStreak.h"
#include "engine/render/NineSlice.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "tests/support/RunTest.h"

namespace zorvy {
namespace {

class DrawListTest : public RunTest {
protected:
    const DrawList& record() {
        list.recordScene();
        return list;
    }

    // A quad has four vertices, of which the first and third are opposite corners; this gives its
    // box as long as the quad is not turned.
    Rect boxOfQuad(std::size_t quad) const {
        const Vertex& low = list.vertices()[quad * 4];
        const Vertex& high = list.vertices()[quad * 4 + 2];
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }

    Node& scene = Director::get().getScene();
    DrawList list;
};

TEST_F(DrawListTest, PicturesTextColourGreyAndLightShareOneDrawCall) {
    for (int i = 0; i < 50; ++i) {
        auto& panel = scene.add<ColorPanel>(palette::panel, Size{100, 100});
        panel.setPosition({100 + i, 100});
        panel.add<NineSlice>("kit/button_primary", Size{200, 56}).setGrey(i % 2 == 0);
        panel.add<Sprite>("kit/glow").setBlend({BlendFactor::SrcAlpha, BlendFactor::One});
        panel.add<Label>(fmt::format("舰队 {}", i)).setOutline(palette::black);
    }
    EXPECT_EQ(record().batches().size(), 1u);

    // The opaque sprite needs a batch of its own, and the one after it cannot join the first batch
    // without changing the drawing order, which makes three.
    scene.add<Sprite>("kit/glow").setBlend(kBlendOpaque);
    scene.add<Sprite>("kit/glow");
    EXPECT_EQ(record().batches().size(), 3u);
}

TEST_F(DrawListTest, NestedClipsIntersectAndWhatCannotBeSeenCostsNothing) {
    auto& outer = scene.add<ClipNode>(Size{200, 200});
    outer.setPosition({100, 100});
    auto& inner = outer.add<ClipNode>(Size{100, 100});
    // In the scene the inner clip spans x 250 to 350 and y 80 to 180; the outer one, from 100 to
    // 300 both ways, leaves 50 by 80 of it at (250, 100).
    inner.setPosition({150, -20});
    inner.add<ColorPanel>(palette::bad, Size{500, 500});
    inner.add<Sprite>("kit/star_on").setPosition({300, 0});
    inner.add<Label>("远方").setPosition({300, 0});
    outer.add<ColorPanel>(palette::good, Size{10, 10});
    scene.add<ColorPanel>(palette::good, Size{10, 10}).setOpacity(0);

    ASSERT_EQ(record().batches().size(), 2u);
    // Only the two opaque panels inside the clips count: the sprite and label at x = 550 and the
    // panel of opacity 0 add no quads.
    EXPECT_EQ(list.quadCount(), 2u);
    EXPECT_EQ(list.batches()[0].clip, (Rect{250, 100, 50, 80}));
    EXPECT_EQ(list.batches()[1].clip, (Rect{100, 100, 200, 200}));
}

TEST_F(DrawListTest, OpacityReachesChildrenUnlessSwitchedOffAndALabelsColourNever) {
    auto& parent = scene.add<ColorPanel>(palette::white, Size{10, 10});
    parent.setPosition({100, 100});
    parent.setOpacity(51);
    parent.add<Label>("", 20, palette::bad).add<ColorPanel>(palette::white, Size{10, 10});
    // Vertex 4 begins the inner panel's quad. Colours are multiplied by their alpha, so white at
    // opacity 51 is 51 in all four channels.
    EXPECT_EQ(record().vertices()[4].color, (Color{51, 51, 51, 51}));

    parent.setCascadeOpacity(false);
    EXPECT_EQ(record().vertices()[0].color.a, 51);
    EXPECT_EQ(list.vertices()[4].color, palette::white);
}

TEST_F(DrawListTest, NineSliceKeepsItsCornersUntilTheyNoLongerFit) {
    auto& frame = scene.add<NineSlice>("kit/card", Size{300, 100});
    frame.setAnchorPoint({0, 0});
    frame.setInsets(SliceInsets{.left = 10, .top = 4, .right = 30, .bottom = 8});
    ASSERT_EQ(record().quadCount(), 9u);
    EXPECT_EQ(boxOfQuad(0), (Rect{0, 0, 10, 8}));
    EXPECT_EQ(boxOfQuad(8), (Rect{270, 96, 30, 4}));

    // Left and right insets of 10 and 30 do not fit in 20, so they shrink in proportion to 5 and
    // 15. The middle column vanishes, leaving 2 by 3 quads.
    frame.setContentSize({20, 100});
    frame.setPicture("kit/well");
    ASSERT_EQ(record().quadCount(), 6u);
    EXPECT_EQ(boxOfQuad(5), (Rect{5, 96, 15, 4}));
}

TEST_F(DrawListTest, StreakStaysWhereTheNodeWasAndFadesAway) {
    auto& streak = scene.add<MotionStreak>(0.5f, 5.f, 8.f, palette::white);
    // The step from 100 to 102 is shorter than the minimum of 5 and adds no piece, so two remain:
    // 100 to 120 and 120 to 140.
    for (const int x : {100, 102, 120, 140}) {
        streak.setPosition({x, 50});
        nextFrame();
    }
    ASSERT_EQ(record().quadCount(), 2u);
    EXPECT_EQ(boxOfQuad(0), (Rect{100, 46, 20, 8}));

    // Longer than the streak's 0.5 seconds, so every piece has faded.
    advance(0.6);
    EXPECT_EQ(record().quadCount(), 0u);
}

}  // namespace
}  // namespace zorvy
