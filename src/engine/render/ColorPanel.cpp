/*
 * Turns the node's box into a single quad without a texture, coloured corner by corner, so that a
 * gradient takes no more quads than a flat fill.
 */
#include "engine/render/ColorPanel.h"

#include <algorithm>

#include "engine/render/DrawList.h"

namespace zorvy {

ColorPanel::ColorPanel(Color fill, Size size) {
    setFill(fill);
    setContentSize(size);
}

void ColorPanel::draw(DrawList& list, const DrawState& state) {
    const bool isClear = std::ranges::all_of(corners_, [](Color color) { return color.a == 0; });
    if (isClear || !list.isInView(state.transform, getLocalBox())) return;
    const Size size = getContentSize();
    const auto corner = [&](float x, float y, Color color) {
        return Corner{state.transform.apply(Vec2{x, y}), {}, color};
    };
    // The corners follow the order of corners_, and addQuad multiplies state.color into each.
    list.addQuad(nullptr,
                 {corner(0, 0, corners_[0]), corner(size.width, 0, corners_[1]),
                  corner(size.width, size.height, corners_[2]), corner(0, size.height, corners_[3])},
                 {state.color, blend_, state.grey});
}

}  // namespace zorvy
