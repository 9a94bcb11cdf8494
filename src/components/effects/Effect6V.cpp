/*
 * Turns six values into a polygon by moving each corner out along its angle, then draws it as
 * triangles around the centre.
 */
#include "components/effects/Effect6V.h"

#include "base/Log.h"
#include "engine/render/DrawNode.h"

namespace zorvy {

namespace {
constexpr float kEdgeWidth = 3;
}

void Effect6V::setVertex(float rMax, const std::array<Vec2, kCorners>* vetexMax) {
    rMax_ = rMax;
    angles_ = kEvenAngles;
    if (!vetexMax) return;
    // Only the direction of a given corner counts; its distance is replaced by rMax.
    std::ranges::transform(*vetexMax, angles_.begin(), [](Vec2 at) { return toDegrees(std::atan2(at.y, at.x)); });
}

void Effect6V::setColor(std::vector<ColorSet> colors) {
    // An empty list is ignored, so colors_ always has the first set that getNode() falls back on.
    if (!colors.empty()) colors_ = std::move(colors);
}

Effect6V::Chart Effect6V::getNode(std::span<const float> values, std::size_t colorIdx) const {
    if (values.size() < kCorners) {
        logError("Effect6V参数无效");
        return {};
    }
    std::vector<Vec2> outline;
    // The seventh point repeats the first, so the drawing loop can use i + 1 throughout. With a
    // radius of 200, a value of .5 lies 100 from the centre.
    for (int i = 0; i <= kCorners; ++i) {
        const float angle = toRadians(angles_[i % kCorners]);
        outline.push_back(Vec2{std::cos(angle), std::sin(angle)} * (rMax_ * values[i % kCorners]));
    }
    const ColorSet& colors = colors_[colorIdx < colors_.size() ? colorIdx : 0];
    const Ref<DrawNode> chart = make<DrawNode>();
    for (int i = 0; i < kCorners; ++i) {
        chart->drawPolygon({{}, outline[i], outline[i + 1]}, colors.fill);
        chart->drawLine(outline[i], outline[i + 1], kEdgeWidth, colors.edge);
    }
    return {chart, outline};
}

}  // namespace zorvy
