#pragma once

// The curves that shape a change over time.

#include <optional>
#include <string_view>

namespace zorvy {

/// "In" starts slowly and "out" ends slowly. `Step` holds the old value until the very end.
enum class Ease {
    Linear,
    Step,
    In,
    Out,
    InOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    SineIn,
    SineOut,
    SineInOut,
    ExponentialIn,
    ExponentialOut,
    BackIn,
    BackOut,
    ElasticOut,
    BounceOut,
};

/// How far a change has come at `progress`. Exactly 0 at 0 and 1 at 1; the back and elastic curves overshoot between.
float applyEase(Ease ease, float progress);

/// By the enumerator's name with a small first letter, as files write it: "backOut".
std::optional<Ease> findEase(std::string_view name);

}  // namespace zorvy
