/*
 * Turns styled runs of UTF-8 into positioned characters and lines. layOutText first measures the
 * characters of all runs into one list, then finds where each line ends and lets appendLine fill
 * in x positions, baseline and total size. Lines are appended from top to bottom, because each
 * starts from the height reached so far. Characters keep the index of their run, so a line can
 * cross runs of different sizes.
 */
#include "engine/text/TextLayout.h"

#include <linebreak.h>

#include <algorithm>
#include <cmath>

#include "engine/text/Fonts.h"

namespace zorvy {
namespace {

constexpr char32_t kReplacementMark = 0xFFFD;
constexpr float kLineHeight = 1.25f;
/// A Chinese character reaches from 0.12 of its size below the baseline to 0.88 above; this centres it in the line.
constexpr float kBaselineBelowMiddle = 0.38f;
/// Keeps a text on one line in a box of its own measured width, whatever the rounding.
constexpr float kWidthTolerance = 0.01f;

/// Reads the character at the front of `text` and returns its length in bytes, or 0 when it is malformed.
std::size_t decodeOne(std::string_view text, char32_t& code) {
    const auto lead = static_cast<unsigned char>(text[0]);
    code = lead;
    if (lead < 0x80) return 1;
    const std::size_t length = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || text.size() < length) return 0;

    // Keeps the payload bits of the lead; each further byte adds six. E4 BD A0 goes from 4 through
    // 0x13D to 0x4F60.
    code = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) return 0;
        code = code << 6 | (next & 0x3F);
    }
    constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    // Refuses overlong forms too: C0 80 decodes to 0, below the 0x80 that two bytes must reach.
    return code < kSmallestOfLength[length] || code > 0x10FFFF || isSurrogate ? 0 : length;
}

std::vector<TextLayout::Character> measureCharacters(std::span<const TextRun> runs, const TextLayoutOptions& options) {
    Fonts& fonts = Fonts::get();
    std::vector<TextLayout::Character> characters;
    for (std::uint32_t index = 0; index < runs.size(); ++index) {
        const TextRun& run = runs[index];
        // Tabs become spaces, line feeds stay as characters without width, and other control
        // characters below the space are dropped.
        for (char32_t code : decodeUtf8(run.text)) {
            if (code == '\t') code = ' ';
            if (code == '\n') {
                characters.push_back({code, index});
            } else if (code >= ' ') {
                // Letter spacing scales along with the font, and the last character of a line
                // carries it as well.
                const float advance = fonts.advance(code, run.bold) * run.fontSize + options.letterSpacing;
                characters.push_back({code, index, 0, advance * options.fontScale});
            }
        }
    }
    return characters;
}

/// For each character, whether a line may end after it.
std::vector<char> findBreaks(const std::vector<TextLayout::Character>& characters) {
    std::vector<utf32_t> codes;
    for (const auto& character : characters) codes.push_back(character.code);
    std::vector<char> breaks(codes.size());
    if (codes.empty()) return breaks;
    init_linebreak();
    set_linebreaks_utf32(codes.data(), codes.size(), "zh", breaks.data());
    return breaks;
}

/// Where the line that starts at `begin` ends. It takes at least one character, and spaces may hang over its edge.
std::size_t findLineEnd(const std::vector<TextLayout::Character>& characters, const std::vector<char>& breaks,
                        std::size_t begin, float wrapWidth) {
    // With advances of 10 and a wrap width of 50, "ab cd ef" reaches 60 at the second space, which
    // may hang over, and breaks at 'e': the line ends at 6.
    float width = 0;
    std::size_t lastBreak = begin;
    for (std::size_t i = begin; i < characters.size(); ++i) {
        if (characters[i].code == '\n') return i + 1;
        // Without wrapping `breaks` is empty, so this must come before it is read.
        if (wrapWidth <= 0) continue;
        width += characters[i].advance;
        if (width > wrapWidth + kWidthTolerance && i > begin && characters[i].code != ' ') {
            // A word wider than the line is cut before the character that overflows.
            return lastBreak > begin ? lastBreak : i;
        }
        if (breaks[i] != LINEBREAK_NOBREAK) lastBreak = i + 1;
    }
    return characters.size();
}

void appendLine(TextLayout& layout, std::size_t begin, std::size_t end, std::span<const TextRun> runs,
                const TextLayoutOptions& options) {
    std::vector<TextLayout::Character>& characters = layout.characters;
    float fontSize = 0;
    float x = 0;
    float widthToLastInk = 0;
    for (std::size_t i = begin; i < end; ++i) {
        characters[i].x = x;
        x += characters[i].advance;
        if (characters[i].code > ' ') widthToLastInk = x;
        fontSize = std::max(fontSize, runs[characters[i].run].fontSize);
    }
    // An empty line takes its height from the last character's run, or from the first run in an
    // empty text.
    if (begin == end) fontSize = runs[characters.empty() ? 0 : characters.back().run].fontSize;
    fontSize *= options.fontScale;

    const bool wasWrapped = end < characters.size() && characters[end - 1].code != '\n';
    // Spaces that hang over a wrapped edge do not count, which keeps aligned lines flush.
    const float width = wasWrapped ? widthToLastInk : x;
    const float top = layout.lines.empty() ? 0 : layout.size.height + options.lineSpacing;
    const float height = lineHeightOf(fontSize);
    // At size 20 the first line is 25 high and its baseline lies 12.5 + 7.6 = 20.1 down.
    layout.lines.push_back({begin, end, width, top + height / 2 + fontSize * kBaselineBelowMiddle});
    layout.size = {std::max(layout.size.width, width), top + height};
}

}  // namespace

TextLayout layOutText(std::span<const TextRun> runs, const TextLayoutOptions& options) {
    TextLayout layout;
    layout.fontScale = options.fontScale;
    if (runs.empty()) return layout;
    layout.characters = measureCharacters(runs, options);
    const std::vector<char> breaks = options.wrapWidth > 0 ? findBreaks(layout.characters) : std::vector<char>();

    const std::size_t count = layout.characters.size();
    for (std::size_t begin = 0; begin < count;) {
        const std::size_t end = findLineEnd(layout.characters, breaks, begin, options.wrapWidth);
        appendLine(layout, begin, end, runs, options);
        begin = end;
    }
    // After a final line feed an empty line follows, so "a" and a line feed make two lines.
    if (count == 0 || layout.characters.back().code == '\n') appendLine(layout, count, count, runs, options);
    return layout;
}

float measureText(std::string_view text, float fontSize, bool bold) {
    const TextRun run{std::string(text), {}, fontSize, bold};
    return layOutText({&run, 1}).size.width;
}

float lineHeightOf(float fontSize) {
    return std::round(fontSize * kLineHeight);
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) {
        char32_t code = 0;
        const std::size_t length = decodeOne(text, code);
        codes.push_back(length > 0 ? code : kReplacementMark);
        // A malformed byte is skipped alone, so decoding resumes at the next one: E4 41 gives the
        // mark and then 'A'.
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return codes;
}

}  // namespace zorvy
