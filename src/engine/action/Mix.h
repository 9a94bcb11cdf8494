#pragma once

// Values between two others. A share of exactly 1 gives exactly the second.

#include <cmath>

#include "base/Color.h"
#include "base/Geometry.h"

namespace zorvy {

inline float mix(float from, float to, float share) {
    return std::lerp(from, to, share);
}

inline Vec2 mix(Vec2 from, Vec2 to, float share) {
    return {mix(from.x, to.x, share), mix(from.y, to.y, share)};
}

inline Color mix(Color from, Color to, float share) {
    const auto channel = [share](float a, float b) {
        return static_cast<std::uint8_t>(std::clamp(a + (b - a) * share + 0.5f, 0.f, 255.f));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

}  // namespace zorvy
