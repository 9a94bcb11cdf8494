/*
 * Holds a colour as four bytes and does its arithmetic at compile time where it can. The palette
 * is built from 24-bit numbers through the same function that the hex reader uses, so both agree
 * on the order of the channels. Operations return a new colour and leave their operands alone.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zorvy {

/// A colour with straight (not premultiplied) alpha.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    static constexpr Color rgb(std::uint32_t value) {
        // The casts keep the low byte of each shift, so bits above the lowest 24 are dropped.
        // Alpha is not named here and takes its default of 255.
        return {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                static_cast<std::uint8_t>(value)};
    }
    /// Reads "RRGGBB" or "RRGGBBAA", with or without a leading "#".
    static std::optional<Color> fromHex(std::string_view text);

    constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const {
        // Channels count as fractions of 255, and adding 127 rounds to the nearest: 128 times 128
        // gives 16511 / 255 = 64. Multiplying by 255 changes nothing, so opaque white is neutral.
        const auto times = [](int x, int y) { return static_cast<std::uint8_t>((x * y + 127) / 255); };
        return {times(r, other.r), times(g, other.g), times(b, other.b), times(a, other.a)};
    }
    constexpr bool operator==(const Color&) const = default;
};

/// The colours of the game's look.
namespace palette {
inline constexpr Color white = Color::rgb(0xFFFFFF);
inline constexpr Color black = Color::rgb(0x000000);
inline constexpr Color ground = Color::rgb(0x0B1622);
inline constexpr Color panel = Color::rgb(0x14263A);
inline constexpr Color raised = Color::rgb(0x1E3852);
inline constexpr Color line = Color::rgb(0x3A5A78);
inline constexpr Color text = Color::rgb(0xEAF2F8);
inline constexpr Color muted = Color::rgb(0x93A9BD);
inline constexpr Color brass = Color::rgb(0xE0B040);
inline constexpr Color select = Color::rgb(0x3FB6E8);
inline constexpr Color good = Color::rgb(0x5FCB7A);
inline constexpr Color bad = Color::rgb(0xE5533D);
}  // namespace palette

}  // namespace zorvy
