/*
 * Turns the text of XML attributes into numbers, flags, pairs and colours, and remembers the first
 * mistake it meets. The typed readers hand a parser to `read`, which tells an absent attribute
 * from a malformed one and reports the latter through `fail`. Numbers, counts and pairs share
 * `parseNumber` and so its limits. The file name and the text are held as views, so both must
 * outlive the reader.
 */
#include "engine/timeline/AttributeReader.h"

#include <fmt/format.h>

#include <charconv>

#include "base/Files.h"

namespace zorvy {

namespace {

/// Far beyond any sensible figure, and small enough that arithmetic on it never overflows.
constexpr float kLargestNumber = 1e6f;

// Blanks may lead but not follow: " 4" is 4, while "4 " fails because the number must end where
// the text does. That is what lets a pair be written "3, 4".
std::optional<float> parseNumber(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The negated comparison also turns away NaN, which `from_chars` can produce and which
    // compares false with everything.
    if (error != std::errc() || end != text.data() + text.size() || !(std::abs(value) <= kLargestNumber)) return {};
    return value;
}

}  // namespace

void AttributeReader::fail(pugi::xml_node element, std::string_view reason) {
    if (error_) return;
    // pugixml gives -1 where it knows no offset; that becomes the start of the text.
    const auto offset = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, element.offset_debug()));
    const std::string place = text_.empty() ? std::string(file_) : describePosition(file_, text_, offset);
    error_ = Error{fmt::format("{}: <{}> {}", place, element.name(), reason)};
}

// Only an absent attribute gives the fallback silently. One that is present but empty still goes
// to the parser, so an empty number is an error.
template <class T, class Parse>
T AttributeReader::read(pugi::xml_node element, const char* name, T fallback, std::string_view expected, Parse parse) {
    const pugi::xml_attribute attribute = element.attribute(name);
    if (!attribute) return fallback;
    const std::optional<T> value = parse(std::string_view(attribute.value()));
    if (!value) fail(element, fmt::format("{}=\"{}\" is not {}", name, attribute.value(), expected));
    return value.value_or(fallback);
}

void AttributeReader::allowOnly(pugi::xml_node element, std::string_view names) {
    const std::vector<std::string_view> allowed = words(names);
    for (const pugi::xml_attribute attribute : element.attributes()) {
        if (std::ranges::count(allowed, std::string_view(attribute.name())) == 0) {
            fail(element, fmt::format("has no attribute \"{}\"", attribute.name()));
        }
    }
}

std::string_view AttributeReader::required(pugi::xml_node element, const char* name) {
    // pugixml gives an empty string for a missing attribute, so one test covers both cases.
    const std::string_view value = element.attribute(name).value();
    if (value.empty()) fail(element, fmt::format("needs \"{}\"", name));
    return value;
}

float AttributeReader::number(pugi::xml_node element, const char* name, float fallback) {
    return read(element, name, fallback, "a number", parseNumber);
}

int AttributeReader::count(pugi::xml_node element, const char* name, int fallback) {
    return read(element, name, fallback, "a whole number from 0 up", [](std::string_view text) -> std::optional<int> {
        const std::optional<float> value = parseNumber(text);
        // "3.0" counts as 3, and 2.5 fails. Up to the limit a float holds whole numbers exactly,
        // so the cast loses nothing.
        if (!value || *value < 0 || *value != std::floor(*value)) return {};
        return static_cast<int>(*value);
    });
}

bool AttributeReader::flag(pugi::xml_node element, const char* name, bool fallback) {
    return read(element, name, fallback, "true or false", [](std::string_view text) -> std::optional<bool> {
        if (text != "true" && text != "false") return {};
        return text == "true";
    });
}

Vec2 AttributeReader::pair(pugi::xml_node element, const char* name, Vec2 fallback) {
    return read(element, name, fallback, "one or two numbers", [](std::string_view text) -> std::optional<Vec2> {
        const std::size_t comma = text.find(',');
        const std::optional<float> x = parseNumber(text.substr(0, comma));
        // Without a comma the first `substr` took the whole text, so "2" gives {2, 2}. "1,2,3"
        // fails, since "2,3" is not a number.
        const std::optional<float> y = comma == text.npos ? x : parseNumber(text.substr(comma + 1));
        if (!x || !y) return {};
        return Vec2(*x, *y);
    });
}

Color AttributeReader::color(pugi::xml_node element, const char* name, Color fallback) {
    return read(element, name, fallback, "a colour", Color::fromHex);
}

std::vector<std::string_view> AttributeReader::words(std::string_view text) {
    std::vector<std::string_view> found;
    for (std::size_t start = 0; (start = text.find_first_not_of(' ', start)) != text.npos;) {
        // After the last word `find` gives `npos`, and `substr` cuts the oversized length to what
        // is left.
        found.push_back(text.substr(start, text.find(' ', start) - start));
        start += found.back().size();
    }
    return found;
}

}  // namespace zorvy
