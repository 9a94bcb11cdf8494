#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/TextStyle.h"

namespace zorvy {

struct TextLayoutOptions {
    /// 0 breaks lines only at line feeds.
    float wrapWidth = 0;
    /// Added between lines, and between characters.
    float lineSpacing = 0;
    float letterSpacing = 0;
    /// Multiplies every font size.
    float fontScale = 1;
};

/// Characters broken into lines, in design units and the same at every window scale.
struct TextLayout {
    struct Character {
        char32_t code = 0;
        std::uint32_t run = 0;
        /// From the start of its line.
        float x = 0;
        float advance = 0;
    };

    struct Line {
        /// Its characters, `end` excluded.
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
        /// Down from the top of the text.
        float baseline = 0;
    };

    std::vector<Character> characters;
    std::vector<Line> lines;
    Size size;
    float fontScale = 1;
};

/// An empty text is one empty line, as high as its first run.
TextLayout layOutText(std::span<const TextRun> runs, const TextLayoutOptions& options = {});

/// The width of one line of text.
float measureText(std::string_view text, float fontSize, bool bold = false);

/// The height of a line: a quarter more than the font size.
float lineHeightOf(float fontSize);

/// Every byte that is not part of a valid character gives the replacement mark U+FFFD.
std::u32string decodeUtf8(std::string_view text);

}  // namespace zorvy
