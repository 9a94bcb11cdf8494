#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zorvy {

/// A picture name with holes: `{id}` takes digits, `{q:1-6}` a number in that range, `{side:left|right}`
/// one of those words, `{kind:@palette}` a key of that palette and `{letter:?}` one Chinese character.
/// No hole takes arbitrary text.
class NamePattern {
public:
    struct Capture {
        std::string name;
        std::string value;
        std::string palette;  ///< The palette that `value` is a key of; empty for the other holes.
    };
    using PaletteKeys = std::function<std::vector<std::string>(std::string_view palette)>;

    /// Throws ArtError for a malformed pattern.
    NamePattern(std::string_view pattern, const PaletteKeys& paletteKeys);

    std::optional<std::vector<Capture>> match(std::string_view name) const;

    /// Of two patterns that match a name, the one with more fixed text wins.
    std::size_t fixedLength() const;

    /// Some names that match: every word of a hole, and numbers spread over its range.
    std::vector<std::string> examples() const;

private:
    /// Fixed text (no name, one word), a choice of words, a character, or a number (no words).
    struct Segment {
        std::string name;
        std::string palette;
        std::vector<std::string> words;
        bool isCharacter = false;
        std::uint64_t lowest = 0;
        std::uint64_t highest = 999'999'999'999;
    };

    static Segment parseHole(std::string_view hole, const PaletteKeys& paletteKeys);
    static bool matchFrom(std::span<const Segment> segments, std::string_view rest, std::vector<Capture>& captures);

    std::vector<Segment> segments_;
};

}  // namespace zorvy
