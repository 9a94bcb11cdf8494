/*
 * Compiles a picture name with holes into a list of segments and matches names against it. The
 * constructor cuts the pattern into fixed text and holes, and parseHole turns a hole's rule into
 * words, a character or a number range. matchFrom then walks the segments recursively,
 * backtracking over the choice of words, while examples runs the same list the other way to
 * produce names. The kind of a segment is told from its fields, so an empty word list stands for a
 * number.
 */
#include "engine/art/NamePattern.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "engine/art/ArtError.h"
#include "engine/art/ArtParameters.h"

namespace zorvy {
namespace {

// Accepts digits alone, and the whole text: "007" gives 7, while "", "-1", "12a" and a number
// beyond 64 bits give nothing.
std::optional<std::uint64_t> parseDigits(std::string_view text) {
    std::uint64_t number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

constexpr std::size_t kChineseCharacterBytes = 3;

/// U+4000 to U+9FFF, by the first byte in UTF-8.
bool startsWithChineseCharacter(std::string_view text) {
    // The size is tested first, which also lets matchFrom take three bytes without running past
    // the end.
    return text.size() >= kChineseCharacterBytes && static_cast<unsigned char>(text[0]) >= 0xE4 &&
           static_cast<unsigned char>(text[0]) <= 0xE9;
}

std::vector<std::string> numbersWithin(std::uint64_t lowest, std::uint64_t highest) {
    constexpr std::uint64_t kMostExamples = 20;
    constexpr std::uint64_t kExamplesOfWideRange = 5;
    const std::uint64_t span = highest - lowest;
    // A span below 20 is listed in full: 1 to 6 has 5 steps of 1, and then the 6. A wider one
    // gives five numbers: 0 to 100 yields 0, 25, 50, 75 and 100. With equal bounds there are no
    // steps, so the division by `steps` is not reached.
    const std::uint64_t steps = span < kMostExamples ? span : kExamplesOfWideRange - 1;
    std::vector<std::string> numbers;
    for (std::uint64_t i = 0; i < steps; ++i) numbers.push_back(std::to_string(lowest + span / steps * i));
    numbers.push_back(std::to_string(highest));
    return numbers;
}

}  // namespace

NamePattern::NamePattern(std::string_view pattern, const PaletteKeys& paletteKeys) {
    for (std::string_view rest = pattern; !rest.empty();) {
        const auto open = std::min(rest.find('{'), rest.size());
        if (open > 0) {
            segments_.emplace_back().words.emplace_back(rest.substr(0, open));
            rest.remove_prefix(open);
            continue;
        }
        const auto close = rest.find('}');
        if (close == std::string_view::npos) throw ArtError(fmt::format("'{{' without '}}' in \"{}\"", pattern));
        segments_.push_back(parseHole(rest.substr(1, close - 1), paletteKeys));
        rest.remove_prefix(close + 1);
    }
    // "{id}" alone is refused here, and so is an empty pattern; "{id:1-9}" passes.
    if (fixedLength() == 0 && pattern.find(':') == std::string_view::npos) {
        throw ArtError(fmt::format("\"{}\" would match every number; give it a range", pattern));
    }
}

NamePattern::Segment NamePattern::parseHole(std::string_view hole, const PaletteKeys& paletteKeys) {
    Segment segment;
    const auto colon = hole.find(':');
    segment.name = hole.substr(0, colon);
    if (segment.name.empty()) throw ArtError("a hole in a name needs a parameter name");
    // Without a rule the segment keeps its default range and takes a number.
    if (colon == std::string_view::npos) return segment;

    const std::string_view rule = hole.substr(colon + 1);
    const auto bounds = splitArtList(rule, "-");
    // Both pieces must be digits; otherwise the rule falls through, and "a-b" becomes a single
    // word.
    if (bounds.size() == 2 && parseDigits(bounds[0]) && parseDigits(bounds[1])) {
        segment.lowest = *parseDigits(bounds[0]);
        segment.highest = *parseDigits(bounds[1]);
        if (segment.lowest > segment.highest) throw ArtError(fmt::format("the range {} is empty", rule));
        return segment;
    }
    if (rule == "?") {
        segment.isCharacter = true;
        segment.words = {"舰"};  // Serves only as the example.
    } else if (rule.starts_with('@')) {
        segment.palette = rule.substr(1);
        segment.words = paletteKeys(segment.palette);
    } else {
        for (const auto word : splitArtList(rule, "|")) segment.words.emplace_back(word);
    }
    // An empty list would make matchFrom treat the hole as a number.
    if (segment.words.empty()) throw ArtError(fmt::format("\"{}\" offers no choice", hole));
    return segment;
}

std::optional<std::vector<NamePattern::Capture>> NamePattern::match(std::string_view name) const {
    std::vector<Capture> captures;
    if (!matchFrom(segments_, name, captures)) return std::nullopt;
    return captures;
}

bool NamePattern::matchFrom(std::span<const Segment> segments, std::string_view rest, std::vector<Capture>& captures) {
    if (segments.empty()) return rest.empty();
    const Segment& segment = segments.front();
    const auto take = [&](std::size_t length) {
        // The rest must match before anything is captured, so a failed branch leaves nothing to
        // undo. Captures therefore come last hole first: "{side:left|right}_{id}" on "left_7"
        // gives id, then side.
        if (!matchFrom(segments.subspan(1), rest.substr(length), captures)) return false;
        if (!segment.name.empty()) {
            captures.push_back({segment.name, std::string(rest.substr(0, length)), segment.palette});
        }
        return true;
    };
    if (segment.isCharacter) return startsWithChineseCharacter(rest) && take(kChineseCharacterBytes);
    if (!segment.words.empty()) {
        // Words are tried in order until the rest fits too: with "a|ab" before a fixed "c", the
        // name "abc" fails on "a" and matches on "ab".
        return std::ranges::any_of(
            segment.words, [&](const std::string& word) { return rest.starts_with(word) && take(word.size()); });
    }
    // A number takes the whole run of digits and gives none back, so "{n}0" does not match "10".
    const auto digits = std::min(rest.find_first_not_of("0123456789"), rest.size());
    const auto number = parseDigits(rest.substr(0, digits));
    return number && *number >= segment.lowest && *number <= segment.highest && take(digits);
}

// Counts bytes, so a Chinese character in the fixed text weighs 3.
std::size_t NamePattern::fixedLength() const {
    std::size_t length = 0;
    for (const Segment& segment : segments_) {
        if (segment.name.empty()) length += segment.words.front().size();
    }
    return length;
}

std::vector<std::string> NamePattern::examples() const {
    // Starts from one empty name, as an empty list would have nothing to extend. The choices
    // multiply: two words and a range of 1 to 6 give 12 names.
    std::vector<std::string> names{""};
    for (const Segment& segment : segments_) {
        const auto choices = segment.words.empty() ? numbersWithin(segment.lowest, segment.highest) : segment.words;
        std::vector<std::string> longer;
        for (const std::string& start : names) {
            for (const std::string& choice : choices) longer.push_back(start + choice);
        }
        names = std::move(longer);
    }
    return names;
}

}  // namespace zorvy
