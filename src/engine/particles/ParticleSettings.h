#pragma once

#include <string>

#include "base/Color.h"
#include "base/Geometry.h"
#include "engine/render/Blend.h"

namespace zorvy {

/// What particles stay behind in when their emitter moves.
enum class ParticlePositionType {
    Free,      ///< The world.
    Relative,  ///< The emitter's parent.
    Grouped,   ///< Nothing: they move with the emitter.
};

/// What a particle system emits. Each particle draws its own figure from every range.
struct ParticleSettings {
    struct Range {
        float low = 0;
        float high = 0;

        Range operator*(float factor) const { return {low * factor, high * factor}; }
    };

    static constexpr float kEndless = -1;
    static constexpr int kMostParticles = 2000;

    std::string picture;
    Blend blend;
    ParticlePositionType positionType = ParticlePositionType::Relative;

    /// How many live at once; a stream emits just fast enough to reach that.
    int count = 30;
    /// Seconds of emitting: 0 emits all at once, and `kEndless` never stops.
    float duration = kEndless;
    /// Seconds.
    Range life{1, 1};
    /// They start anywhere in a box of this size around the emitter.
    Vec2 area;

    /// Degrees, counter-clockwise from the right: 90 is up.
    Range angle{0, 360};
    Range speed;
    Vec2 gravity;
    /// How quickly the starting speed dies away, per second.
    float drag = 0;

    /// The picture's width at birth, and at death.
    Range startSize{16, 16};
    Range endSize{16, 16};
    /// Degrees clockwise, and degrees a second.
    Range rotation;
    Range spin;
    /// Above 0, the picture points along its way and is that many times as long.
    float stretch = 0;

    Color startColor;
    Color endColor = Color().withAlpha(0);
    /// The share of its life in which a particle fades in.
    float fadeIn = 0;
};

}  // namespace zorvy
