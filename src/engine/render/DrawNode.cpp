/*
 * Cuts shapes into quads in the node's own coordinates when they are added, and sends them all
 * through the current transform on each draw. Every shape ends up in quads_, so later shapes lie
 * over earlier ones.
 */
#include "engine/render/DrawNode.h"

#include "engine/render/DrawList.h"

namespace zorvy {
namespace {

constexpr int kCircleSegments = 64;
/// The width over which the edge of a line fades out.
constexpr float kSoftEdge = 1;

}  // namespace

void DrawNode::drawPolygon(const std::vector<Vec2>& points, Color color) {
    // A fan around the first point, two triangles to a quad. Five points give 0 1 2 3 and then 0 3
    // 4 4, whose repeated corner makes a triangle. Fewer than three points give nothing.
    for (std::size_t i = 1; i + 1 < points.size(); i += 2) {
        const Vec2 fourth = points[std::min(i + 2, points.size() - 1)];
        quads_.push_back({{points[0], points[i], points[i + 1], fourth}, color, color});
    }
}

void DrawNode::drawRect(const Rect& rect, Color color) {
    drawPolygon({rect.origin(), {rect.right(), rect.y}, {rect.right(), rect.top()}, {rect.x, rect.top()}}, color);
}

void DrawNode::drawCircle(Vec2 center, float radius, Color color) {
    std::vector<Vec2> points;
    for (int i = 0; i < kCircleSegments; ++i) {
        const float angle = 2 * kPi * i / kCircleSegments;
        points.push_back(center + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
    drawPolygon(points, color);
}

void DrawNode::drawLine(Vec2 from, Vec2 to, float width, Color color) {
    const Vec2 along = to - from;
    // A line without length has no direction, and the division below would be by zero.
    if (along == Vec2{}) return;
    const Vec2 side = Vec2{-along.y, along.x} / along.length();
    const auto addBand = [&](float firstOffset, float lastOffset, Color last) {
        const Vec2 a = side * firstOffset;
        const Vec2 b = side * lastOffset;
        quads_.push_back({{from + a, to + a, to + b, from + b}, color, last});
    };
    // Half the fade lies inside the nominal width: a width of 5 is solid up to 2 from the middle
    // and gone at 3, so half strength falls at 2.5.
    const float core = std::max(0.f, (width - kSoftEdge) / 2);
    addBand(-core, core, color);
    addBand(core, core + kSoftEdge, color.withAlpha(0));
    addBand(-core, -core - kSoftEdge, color.withAlpha(0));
}

void DrawNode::draw(DrawList& list, const DrawState& state) {
    for (const Quad& quad : quads_) {
        std::array<Corner, 4> corners;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            corners[i] = {state.transform.apply(quad.points[i]), {}, i < 2 ? quad.first : quad.last};
        }
        list.addQuad(nullptr, corners, {state.color, blend_, state.grey});
    }
}

}  // namespace zorvy
