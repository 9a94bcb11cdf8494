/*
 * Turns hex text into a colour, and gives nothing unless all of the text is hex digits.
 */
#include "base/Color.h"

#include <charconv>

namespace zorvy {

std::optional<Color> Color::fromHex(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data(), end, value, 16).ptr != end) return std::nullopt;
    // "80FF0040" is read as 0x80FF0040: the shift leaves 0x80FF00 for the colour, and the cast
    // keeps the low byte 0x40 as alpha.
    return text.size() == 6 ? rgb(value) : rgb(value >> 8).withAlpha(static_cast<std::uint8_t>(value));
}

}  // namespace zorvy
