#pragma once

#include <cstdint>
#include <string>

#include "base/Color.h"
#include "base/Geometry.h"

namespace zorvy {

inline constexpr float kDefaultFontSize = 20;

enum class TextAlign : std::uint8_t { Left, Center, Right };
enum class VerticalAlign : std::uint8_t { Top, Center, Bottom };

/// A stretch of text in one colour and size.
struct TextRun {
    std::string text;
    Color color;
    float fontSize = kDefaultFontSize;
    bool bold = false;
    bool underline = false;

    bool operator==(const TextRun&) const = default;
};

/// What is drawn behind the characters. It does not count towards a text's size.
struct TextEffects {
    /// In design units; 0 is none.
    float outlineWidth = 0;
    Color outlineColor = palette::black;
    /// Zero is none.
    Vec2 shadowOffset;
    Color shadowColor = palette::black;
    /// Multiplies the colour at the foot of the characters, for a gradient.
    Color footTint;
};

}  // namespace zorvy
