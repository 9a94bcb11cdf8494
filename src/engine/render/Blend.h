#pragma once

#include <cstdint>

namespace zorvy {

enum class BlendFactor : uint8_t {
    Zero,
    One,
    SrcColor,
    OneMinusSrcColor,
    SrcAlpha,
    OneMinusSrcAlpha,
    DstColor,
    OneMinusDstColor,
    DstAlpha,
    OneMinusDstAlpha,
};

/// How a picture is mixed with what lies below it. Pictures are premultiplied, so a source factor of `SrcAlpha` has
/// been applied already and means the same as `One`.
struct Blend {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSrcAlpha;

    bool operator==(const Blend&) const = default;
};

inline constexpr Blend kBlendNormal{};
inline constexpr Blend kBlendAdditive{BlendFactor::One, BlendFactor::One};  ///< Shares draw calls with normal.
inline constexpr Blend kBlendOpaque{BlendFactor::One, BlendFactor::Zero};

}  // namespace zorvy
