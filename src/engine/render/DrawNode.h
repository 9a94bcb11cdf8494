#pragma once

#include <array>
#include <vector>

#include "engine/render/Blend.h"
#include "engine/scene/Node.h"

namespace zorvy {

/// Filled shapes and lines in plain colours, kept until `clear`.
class DrawNode : public Node {
public:
    /// The polygon must be convex, or at least wholly in sight of its first point.
    void drawPolygon(const std::vector<Vec2>& points, Color color);
    void drawRect(const Rect& rect, Color color);
    void drawCircle(Vec2 center, float radius, Color color);
    /// A line with soft edges.
    void drawLine(Vec2 from, Vec2 to, float width, Color color);
    void clear() { quads_.clear(); }
    void setBlend(Blend blend) { blend_ = blend; }

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    struct Quad {
        std::array<Vec2, 4> points;
        /// Of the first two points, and of the last two.
        Color first;
        Color last;
    };

    std::vector<Quad> quads_;
    Blend blend_;
};

}  // namespace zorvy
