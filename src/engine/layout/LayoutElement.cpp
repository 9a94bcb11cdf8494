/*
 * Reads the attributes of a LayoutElement as typed values. The readers get their string from
 * `text`, which gives an empty one for an absent attribute, so that both lead to the fallback. A
 * malformed value goes through `failOn` to `fail`, which throws with the element's file and line.
 * Sealing speeds up lookups of absent names.
 */
#include "engine/layout/LayoutElement.h"

#include <fmt/format.h>

#include <charconv>

namespace zorvy {
namespace {

constexpr float kLargestNumber = 1e7f;
const std::string kAbsent;

// Maps a name to one of 64 bits; "z" gives 131 + 3782 + 122 + 854 = 4889, which is bit 25. Two
// names may share a bit, which costs a search and no wrong answer. The name must not be empty, as
// its first and last characters are read.
std::uint64_t markOf(std::string_view name) {
    constexpr std::uint64_t kBits = 64;
    const auto hash = name.size() * 131 + static_cast<unsigned char>(name.front()) * 31 +
                      static_cast<unsigned char>(name.back()) + static_cast<unsigned char>(name[name.size() / 2]) * 7;
    return std::uint64_t{1} << (hash % kBits);
}

std::string_view trimBlanks(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<float> parseLayoutNumber(std::string_view text) {
    float value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The whole text must be used up, so "5px" and "5 " fail. from_chars also accepts "inf" and
    // "nan"; the negated comparison turns away both, since a NaN compares false.
    if (result.ec != std::errc() || result.ptr != end || !(std::abs(value) <= kLargestNumber)) return std::nullopt;
    return value;
}

std::vector<std::string> splitList(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // The start may equal the size, so that a separator at the end still gives an empty last
    // piece: "a| b |" becomes "a", "b" and "".
    for (std::size_t start = 0; !text.empty() && start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        pieces.emplace_back(trimBlanks(text.substr(start, end - start)));
        start = end + 1;
    }
    return pieces;
}

void LayoutElement::fail(std::string_view problem) const {
    throw LayoutError{fmt::format("{}: <{}>: {}", where, tag, problem)};
}

void LayoutElement::failOn(std::string_view attribute, std::string_view expected) const {
    fail(fmt::format("{}=\"{}\" is not {}", attribute, text(attribute), expected));
}

// Adding an attribute directly after this could leave it unseen, because `text` trusts a clear bit
// without searching.
void LayoutElement::seal() {
    marks.bits = 0;
    for (const auto& [name, value] : attributes) {
        if (!name.empty()) marks.bits |= markOf(name);
    }
    marks.sealed = true;
    for (LayoutElement& child : children) child.seal();
}

const std::string& LayoutElement::text(std::string_view name) const {
    if (marks.sealed && (name.empty() || (marks.bits & markOf(name)) == 0)) return kAbsent;
    const auto found = attributes.find(name);
    return found == attributes.end() ? kAbsent : found->second;
}

std::string LayoutElement::take(std::string_view name) {
    // Lookups on this element search the map again until it is sealed anew; its children keep
    // their marks.
    marks.sealed = false;
    const auto found = attributes.find(name);
    return found == attributes.end() ? std::string() : std::move(attributes.extract(found).mapped());
}

bool LayoutElement::flag(std::string_view name, bool fallback) const {
    return choice<bool>(name, {{"true", true}, {"false", false}}).value_or(fallback);
}

float LayoutElement::number(std::string_view name, float fallback) const {
    const std::string& given = text(name);
    if (given.empty()) return fallback;
    const std::optional<float> value = parseLayoutNumber(given);
    if (!value) failOn(name, "a number");
    return *value;
}

std::vector<float> LayoutElement::numbers(std::string_view name) const {
    std::vector<float> values;
    const std::string_view given = text(name);
    // As splitList does, without a string for each piece: most elements read several of these.
    for (std::size_t start = 0; !given.empty() && start <= given.size();) {
        const std::size_t end = std::min(given.find(',', start), given.size());
        const std::optional<float> value = parseLayoutNumber(trimBlanks(given.substr(start, end - start)));
        if (!value) failOn(name, "a list of numbers");
        values.push_back(*value);
        start = end + 1;
    }
    return values;
}

Vec2 LayoutElement::pair(std::string_view name, Vec2 fallback) const {
    const std::vector<float> values = numbers(name);
    if (values.size() > 2) failOn(name, "one or two numbers");
    // A single number is both front and back, so "3" gives (3, 3).
    return values.empty() ? fallback : Vec2(values.front(), values.back());
}

std::optional<Color> LayoutElement::color(std::string_view name) const {
    const std::string& given = text(name);
    if (given.empty()) return std::nullopt;
    const std::optional<Color> value = Color::fromHex(given);
    if (!value) failOn(name, "a colour");
    return value;
}

}  // namespace zorvy
