#pragma once

#include <array>

#include "engine/render/Blend.h"
#include "engine/scene/Node.h"

namespace zorvy {

/// A rectangle of one colour or a gradient, anchored at its bottom left corner. The fill does not tint the children.
class ColorPanel : public Node {
public:
    ColorPanel() = default;
    explicit ColorPanel(Color fill, Size size = {});

    void setFill(Color fill) { corners_.fill(fill); }
    Color getFill() const { return corners_[0]; }
    void setVerticalGradient(Color top, Color bottom) { corners_ = {bottom, bottom, top, top}; }
    void setHorizontalGradient(Color left, Color right) { corners_ = {left, right, right, left}; }
    void setBlend(Blend blend) { blend_ = blend; }

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    static constexpr Color kClear{0, 0, 0, 0};

    /// Anticlockwise from the bottom left.
    std::array<Color, 4> corners_{kClear, kClear, kClear, kClear};
    Blend blend_;
};

}  // namespace zorvy
