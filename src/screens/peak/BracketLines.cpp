/*
 * Turns a list of point numbers into a chain of thin panels added to a line node. Each point found
 * is joined to the one found before it, so fewer than two found points draw nothing.
 */
#include "screens/peak/BracketLines.h"

#include <algorithm>
#include <string>

#include "engine/render/ColorPanel.h"
#include "engine/scene/Node.h"

namespace zorvy {
namespace {

constexpr float kThickness = 4;
constexpr Color kBrass{224, 176, 64};

}  // namespace

void drawBracketLine(Node& line, const Node& refs, std::initializer_list<int> points) {
    const Node* previous = nullptr;
    for (const int point : points) {
        const Node* at = refs.findChild(std::to_string(point));
        // A missing point is skipped, and its neighbours are joined directly.
        if (!at) continue;
        if (previous) {
            const Vec2 a = previous->getPosition();
            const Vec2 b = at->getPosition();
            // Points (10, 20) and (10, 100) give a panel 4 wide and 84 high at (8, 18); the extra
            // half thickness at each end fills the corners.
            auto& segment =
                line.add<ColorPanel>(kBrass, Size{std::abs(a.x - b.x) + kThickness, std::abs(a.y - b.y) + kThickness});
            segment.setAnchorPoint({0, 0});
            segment.setPosition({std::min(a.x, b.x) - kThickness / 2, std::min(a.y, b.y) - kThickness / 2});
        }
        previous = at;
    }
}

}  // namespace zorvy
