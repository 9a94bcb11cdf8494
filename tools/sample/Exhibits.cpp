/*
 * Fills the stages of the drawing page with small figures built in code: colour panels, stencils,
 * a reflection, a chart and a moving streak. addExhibits looks up each stage by name, puts a node
 * at its middle and hands that node to one helper, so the helpers work in coordinates around zero.
 * Nothing is kept afterwards: the nodes belong to the page, and the streak moves by its own
 * repeating action.
 */
#include "tools/sample/Exhibits.h"

#include "engine/action/Actions.h"
#include "engine/render/ColorPanel.h"
#include "engine/render/DrawNode.h"
#include "engine/render/MotionStreak.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/StencilClip.h"
#include "engine/text/RichText.h"
#include "engine/widgets/ImageView.h"

namespace zorvy {
namespace {

/// A point in the middle of the stage, to draw around.
Node& middleOf(Node& stage) {
    Node& middle = stage.add();
    middle.setPosition(stage.getContentSize().center());
    return middle;
}

// Turns start at the top and run clockwise: 0 gives (0, radius) and a quarter turn gives (radius,
// 0).
Vec2 onCircle(float radius, float turns) {
    return Vec2(std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi)) * radius;
}

// The panels are placed by their lower left corners. They cover x from -60 to -4 and from 4 to 60,
// which leaves a gap of 8 around the middle.
void addColors(Node& middle) {
    middle.add<ColorPanel>(palette::select, Size(56, 72)).setPosition({-60, -36});
    auto& gradient = middle.add<ColorPanel>(palette::brass, Size(56, 72));
    gradient.setVerticalGradient(palette::brass, palette::bad);
    gradient.setPosition({4, -36});
}

// The same star cuts two skies, once keeping its inside and once its outside. The sky is 64 wide
// against the star's 60, so the inverted one also shows a rim of 2 on each side.
void addStencils(Node& middle) {
    for (const bool inverted : {false, true}) {
        auto& clip = middle.add<StencilClip>(make<ImageView>("kit/star_on", Size(60, 60)));
        clip.setAlphaThreshold(0.5f);
        clip.setInverted(inverted);
        clip.setPositionX(inverted ? 35 : -35);
        auto& sky = clip.add<ColorPanel>(palette::select, Size(64, 64));
        sky.setVerticalGradient(palette::select, palette::good);
        sky.setAnchorPoint({0.5, 0.5});
    }
}

void addReflection(Node& middle) {
    auto& original = middle.add<ImageView>("icon/fleet", Size(56, 56));
    original.setPositionY(24);
    auto& reflection = middle.add<RenderTexture>();
    reflection.capture(original, original.getBoundingBox());
    // The negative scale turns the captured picture upside down and 0.8 flattens it.
    reflection.setScaleY(-0.8f);
    reflection.setOpacity(110);
}

void addRadarChart(Node& middle) {
    constexpr float kRadius = 44;
    constexpr float kValues[] = {0.95f, 0.7f, 0.85f, 0.55f, 0.8f, 0.7f};
    constexpr float kStep = 1.f / std::size(kValues);
    auto& chart = middle.add<DrawNode>();
    std::vector<Vec2> corners;
    for (const float value : kValues) {
        // The number of corners so far serves as the index of this value. The second value, 0.7,
        // is drawn at 1/6 turn with radius 30.8, near (26.7, 15.4).
        const float turns = kStep * static_cast<float>(corners.size());
        chart.drawLine({}, onCircle(kRadius, turns), 1, palette::line);
        chart.drawLine(onCircle(kRadius, turns), onCircle(kRadius, turns + kStep), 1.5f, palette::muted);
        corners.push_back(onCircle(kRadius * value, turns));
    }
    chart.drawPolygon(corners, palette::select.withAlpha(150));
}

void addStreak(Node& middle) {
    auto& streak = middle.add<MotionStreak>(0.8f, 2.f, 8.f, palette::brass);
    // The height swings twice while the width swings once, which draws a lying figure of eight.
    // Both are back at zero after a full turn, so the repeat shows no jump.
    const auto fly = [&streak](float turns) { streak.setPosition({onCircle(56, turns).x, onCircle(28, turns * 2).x}); };
    streak.runAction(act::repeatForever(act::tween(2, fly)));
}

}  // namespace

void addExhibits(Node& page) {
    // Mirrored by a negative scale rather than by its picture, and leaning.
    Node& leaning = page.child("img_leaning");
    leaning.setScaleX(-leaning.getScaleX());
    leaning.setSkew({0, -20});
    addColors(middleOf(page.child("stage_colors")));
    addStencils(middleOf(page.child("stage_stencil")));
    addReflection(middleOf(page.child("stage_texture")));
    addRadarChart(middleOf(page.child("stage_polygon")));
    addStreak(middleOf(page.child("stage_streak")));
    page.child<RichText>("txt_rich")
        .setRuns({{"恭喜", palette::text, 18},
                  {"北洋提督", palette::select, 18},
                  {"获得战列舰", palette::text, 18},
                  {"镇海号", palette::brass, 22, true},
                  {"！", palette::text, 18}});
}

}  // namespace zorvy
