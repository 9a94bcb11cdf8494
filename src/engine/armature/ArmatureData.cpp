/*
 * Turns a bone's pose into a transform, and the even progress between two keys into the shaped one
 * that mixes their values.
 */
#include "engine/armature/ArmatureData.h"

#include "engine/action/Ease.h"
#include "engine/action/Mix.h"

namespace zorvy {

namespace {

// One coordinate of a cubic curve from 0 to 1; the start's term is 0 and drops out.
float bezier(float control1, float control2, float t) {
    return 3 * (1 - t) * t * ((1 - t) * control1 + t * control2) + t * t * t;
}

/// The curve's height at `x`, found by halving.
float followCurve(const std::array<float, 4>& curve, float x) {
    constexpr int kHalvings = 14;
    float low = 0;
    float high = 1;
    for (int i = 0; i < kHalvings; ++i) {
        // Works only while x rises along the curve. 14 halvings narrow the parameter to 1/16384.
        const float middle = (low + high) / 2;
        (bezier(curve[0], curve[2], middle) < x ? low : high) = middle;
    }
    return bezier(curve[1], curve[3], low);
}

}  // namespace

Transform BonePose::toTransform() const {
    const float xAxis = toRadians(rotation);
    const float yAxis = toRadians(rotation + skew);
    return {std::cos(xAxis) * scale.x,
            -std::sin(xAxis) * scale.x,
            std::sin(yAxis) * scale.y,
            std::cos(yAxis) * scale.y,
            position.x,
            position.y};
}

float KeyTween::shape(float progress) const {
    if (curve) return followCurve(*curve, progress);
    if (!easing) return 0;
    // 1.25 mixes a quarter of the sine ease into even progress; likewise, -0.5 below takes half of
    // `Ease::In`.
    if (*easing > 1) return mix(progress, applyEase(Ease::SineInOut, progress), *easing - 1);
    return mix(progress, applyEase(*easing < 0 ? Ease::In : Ease::Out, progress), std::abs(*easing));
}

}  // namespace zorvy
