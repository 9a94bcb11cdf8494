#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/scene/Node.h"

namespace zorvy {

/// Makes radar charts of six values, in colour sets that can be laid over each other.
class Effect6V {
public:
    static constexpr int kCorners = 6;

    struct ColorSet {
        Color fill;
        Color edge;
    };

    struct Chart {
        /// Centred on its origin; null for too few values.
        Ref<Node> node;
        /// The first point comes again at the end.
        std::vector<Vec2> outline;
    };

    /// The radius of the value 1. Without corners, they lie at 60°, 120° and so on.
    void setVertex(float rMax, const std::array<Vec2, kCorners>* vetexMax = nullptr);
    void setColor(std::vector<ColorSet> colors);
    /// Values run from 0 to 1. Colour sets count from 0, and an unknown one gives the first.
    Chart getNode(std::span<const float> values, std::size_t colorIdx = 0) const;

private:
    static constexpr std::array<float, kCorners> kEvenAngles{60, 120, 180, 240, 300, 0};

    float rMax_ = 200;
    std::array<float, kCorners> angles_ = kEvenAngles;
    std::vector<ColorSet> colors_{{{0, 255, 255, 77}, {0, 255, 255, 230}}, {{255, 51, 51, 77}, {255, 51, 51, 230}}};
};

}  // namespace zorvy
