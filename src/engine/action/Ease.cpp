/*
 * Turns linear progress into eased progress through a table of plain functions. Base curves are
 * written in their "in" form, and the templates derive the "out" and "inOut" forms by mirroring
 * them; the bounce is written directly as "out". applyEase() picks a curve by the enum's number
 * and findEase() turns a table index back into the enum, so both depend on the table following the
 * order of the enum.
 */
#include "engine/action/Ease.h"

#include <array>
#include <cmath>

#include "base/Geometry.h"

namespace zorvy {

namespace {

using Curve = float (*)(float);

float linear(float t) {
    return t;
}

float step(float) {
    return 0;
}

float square(float t) {
    return t * t;
}

float cube(float t) {
    return t * t * t;
}

float sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float exponential(float t) {
    return std::exp2(10 * (t - 1));
}

float back(float t) {
    constexpr float kTenPercentOvershoot = 1.70158f;
    // Dips to about -0.1 near t = 0.42 before it rises to 1, so callers must cope with values
    // outside 0 to 1.
    return t * t * ((kTenPercentOvershoot + 1) * t - kTenPercentOvershoot);
}

float elastic(float t) {
    constexpr float kPeriod = 0.3f;
    return exponential(t) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

/// A fall and three rebounds, each a quarter as high as the one before.
float bounceOut(float t) {
    constexpr std::array<std::array<float, 2>, 4> kArcs{{{0, 1}, {1.5f, 0.5f}, {2.25f, 0.25f}, {2.625f, 0.125f}}};
    const float time = t * 2.75f;
    for (const auto& [peak, halfLength] : kArcs) {
        // At t = 0.5 the time is 1.375, which falls in the second arc: 1 - 0.25 + 0.015625 gives
        // about 0.766.
        if (time < peak + halfLength) return 1 - square(halfLength) + square(time - peak);
    }
    return 1;
}

template <Curve in>
float out(float t) {
    return 1 - in(1 - t);
}

template <Curve in>
float inOut(float t) {
    // The second half is the first turned about the middle: with square, 0.25 gives 0.125 and 0.75
    // gives 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

struct NamedCurve {
    std::string_view name;
    Curve curve;
};

/// In the order of `Ease`.
constexpr NamedCurve kCurves[] = {
    {"linear", linear},
    {"step", step},
    {"in", square},
    {"out", out<square>},
    {"inOut", inOut<square>},
    {"cubicIn", cube},
    {"cubicOut", out<cube>},
    {"cubicInOut", inOut<cube>},
    {"sineIn", sine},
    {"sineOut", out<sine>},
    {"sineInOut", inOut<sine>},
    {"exponentialIn", exponential},
    {"exponentialOut", out<exponential>},
    {"backIn", back},
    {"backOut", out<back>},
    {"elasticOut", out<elastic>},
    {"bounceOut", bounceOut},
};
// Checks only the number of rows; a swapped pair would still compile.
static_assert(std::size(kCurves) == static_cast<std::size_t>(Ease::BounceOut) + 1);

}  // namespace

float applyEase(Ease ease, float progress) {
    // The ends are fixed here because not every curve meets them: exponential(0) is about 0.001,
    // and step never reaches 1.
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    return kCurves[static_cast<std::size_t>(ease)].curve(progress);
}

std::optional<Ease> findEase(std::string_view name) {
    for (std::size_t i = 0; i < std::size(kCurves); ++i) {
        // The match is exact, including case; an unknown name gives no value.
        if (kCurves[i].name == name) return static_cast<Ease>(i);
    }
    return std::nullopt;
}

}  // namespace zorvy
