// Every shipped picture, expanded into its document, is SVG that any rasteriser reads the same: its paints are colours,
// its numbers numbers, its paths paths. A rasteriser guesses at what is not, and two guess differently.

#include <gmock/gmock.h>

#include <array>
#include <cctype>
#include <charconv>
#include <pugixml.hpp>
#include <set>

#include "base/Resources.h"
#include "engine/art/ArtError.h"
#include "engine/art/ArtLibrary.h"
#include "engine/art/GlyphOutlines.h"
#include "engine/art/PictureComposer.h"
#include "tests/support/RunTest.h"

namespace zorvy {
namespace {

/// Reads SVG's grammar from the front of a text.
class Reader {
public:
    // The text is viewed, not copied, so it must outlive the reader. When take, word, flag or
    // number fails, only leading space has been dropped, so the caller can try something else at
    // the same spot.
    explicit Reader(std::string_view text) : text_(text) {}

    // The cast matters: std::isspace is undefined for a negative char, which a byte beyond ASCII
    // is where char is signed.
    void skipSpace() {
        while (!text_.empty() && std::isspace(static_cast<unsigned char>(text_.front()))) text_.remove_prefix(1);
    }
    /// Space, and at most one comma among it; false when a comma ends the text or a bracket follows it.
    bool skipSeparator() {
        skipSpace();
        // No comma is fine too, since SVG lets numbers stand against each other, as in "1-2" or
        // "1.5.5".
        if (text_.empty() || text_.front() != ',') return true;
        text_.remove_prefix(1);
        skipSpace();
        // A comma promises another item, so "1,2,", "1,)" and "1,,2" all fail here.
        return !text_.empty() && text_.front() != ')' && text_.front() != ',';
    }
    // Drops leading space first, so a text with nothing but space left counts as ended.
    bool atEnd() {
        skipSpace();
        return text_.empty();
    }
    bool take(char c) {
        skipSpace();
        if (text_.empty() || text_.front() != c) return false;
        text_.remove_prefix(1);
        return true;
    }
    std::optional<char> peek() {
        skipSpace();
        return text_.empty() ? std::nullopt : std::optional(text_.front());
    }
    /// A number as SVG writes one: sign, digits, a point, an exponent.
    std::optional<double> number() {
        skipSpace();
        std::size_t end = 0;
        if (end < text_.size() && (text_[end] == '+' || text_[end] == '-')) ++end;
        const std::size_t digits = end;
        while (end < text_.size() && std::isdigit(static_cast<unsigned char>(text_[end]))) ++end;
        // Takes one point at most; a second one starts the next number, so "1.5.5" reads as 1.5
        // and then .5.
        if (end < text_.size() && text_[end] == '.') ++end;
        while (end < text_.size() && std::isdigit(static_cast<unsigned char>(text_[end]))) ++end;
        // Turns away a bare sign and a lone point. "nan" and "inf" also end here, before
        // from_chars, which would accept them.
        if (end == digits || (end == digits + 1 && text_[digits] == '.')) return std::nullopt;
        // The e belongs to the number only if a digit follows it, after a sign or not: "-2e1" is
        // -20, while "2em" is 2 with "em" left for the unit.
        if (end < text_.size() && (text_[end] == 'e' || text_[end] == 'E')) {
            std::size_t exponent = end + 1;
            if (exponent < text_.size() && (text_[exponent] == '+' || text_[exponent] == '-')) ++exponent;
            const std::size_t first = exponent;
            while (exponent < text_.size() && std::isdigit(static_cast<unsigned char>(text_[exponent]))) ++exponent;
            if (exponent > first) end = exponent;
        }
        double value = 0;
        // from_chars takes a leading minus but no plus, so a plus is stepped over.
        const char* from = text_.data() + (text_.front() == '+' ? 1 : 0);
        // A value that does not fit a double, such as 1e999, counts as no number, and nothing is
        // consumed.
        if (std::from_chars(from, text_.data() + end, value).ec != std::errc{}) return std::nullopt;
        text_.remove_prefix(end);
        return value;
    }
    /// An arc's flag, which may stand against the next number.
    std::optional<int> flag() {
        skipSpace();
        // Reads one character only: "1110" gives flag 1, flag 1 and then the number 10, where
        // number() would swallow all four digits.
        if (text_.empty() || (text_.front() != '0' && text_.front() != '1')) return std::nullopt;
        const int value = text_.front() - '0';
        text_.remove_prefix(1);
        return value;
    }
    // Matches a prefix and does not look at what follows it; that is left to the caller.
    bool word(std::string_view word) {
        skipSpace();
        if (!text_.starts_with(word)) return false;
        text_.remove_prefix(word.size());
        return true;
    }
    std::string_view rest() const { return text_; }

private:
    std::string_view text_;
};

// Only space may follow the number: "0.5 " passes, "0.5%" and "1 2" do not.
std::optional<double> wholeNumber(std::string_view text) {
    Reader reader(text);
    const auto value = reader.number();
    return value && reader.atEnd() ? value : std::nullopt;
}

/// A length: a number, in user units or with a unit of its own.
bool isLength(std::string_view text, bool mayBeNegative) {
    Reader reader(text);
    const auto value = reader.number();
    if (!value || (!mayBeNegative && *value < 0)) return false;
    // The unit is optional and at most one is taken. Whatever remains, as in "3pxpx", fails the
    // final check.
    for (const std::string_view unit : {"%", "px", "pt", "em", "mm", "cm", "in"}) {
        if (reader.word(unit)) break;
    }
    return reader.atEnd();
}

// Each turn of the loop reads one full set of arguments for the current command. A letter changes
// that command; without a letter the last one goes on, so in "M150 12 250 120" the second pair
// needs none.
bool isPathData(std::string_view text) {
    constexpr std::string_view kCommands = "MmZzLlHhVvCcSsQqTtAa";
    Reader reader(text);
    // An empty path is valid and draws nothing.
    if (reader.atEnd()) return true;
    std::optional<char> command = reader.peek();
    // A path has to begin with a move, which is why "L1 2" is refused.
    if (!command || (*command != 'M' && *command != 'm')) return false;
    while (!reader.atEnd()) {
        // atEnd() has just returned false, so there is a character to dereference.
        const char next = *reader.peek();
        if (kCommands.find(next) != std::string_view::npos) {
            command = next;
            reader.take(next);
            // Closing takes no arguments. The next turn must then bring a letter, because a number
            // after Z belongs to no command.
            if (next == 'Z' || next == 'z') continue;
        } else if (*command == 'Z' || *command == 'z') {
            return false;
        }
        const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(*command)));
        if (kind == 'A') {
            // An arc begins with two radii and a rotation, then has two flags. Its end point is
            // the pair that the general count below reads.
            for (int i = 0; i < 3; ++i) {
                if (!reader.number() || !reader.skipSeparator()) return false;
            }
            for (int i = 0; i < 2; ++i) {
                if (!reader.flag() || !reader.skipSeparator()) return false;
            }
        }
        // The 2 at the end covers moves, lines, T and the arc's end point. A set cut short fails:
        // in "M1 2 3" the 3 opens a second pair that has no y.
        const int count = kind == 'H' || kind == 'V' ? 1 : kind == 'C' ? 6 : kind == 'S' || kind == 'Q' ? 4 : 2;
        for (int i = 0; i < count; ++i) {
            if (!reader.number() || !reader.skipSeparator()) return false;
        }
        // Further pairs after a move are lines.
        if (*command == 'M') command = 'L';
        if (*command == 'm') command = 'l';
    }
    return true;
}

// An empty text gives an empty list, not a failure, so callers that need numbers must check for
// that. Failure means something that is no number, or a comma with nothing after it.
std::optional<std::vector<double>> numberList(std::string_view text) {
    Reader reader(text);
    std::vector<double> numbers;
    while (!reader.atEnd()) {
        const auto value = reader.number();
        if (!value || !reader.skipSeparator()) return std::nullopt;
        numbers.push_back(*value);
    }
    return numbers;
}

// Accepts any number of functions in a row, also none, so an empty transform passes.
bool isTransform(std::string_view text) {
    struct Function {
        std::string_view name;
        // The argument counts that the function allows: rotate takes an angle alone, or an angle
        // and the two coordinates of its centre.
        std::set<std::size_t> counts;
    };
    const std::array<Function, 6> functions{{{"matrix", {6}},
                                             {"translate", {1, 2}},
                                             {"scale", {1, 2}},
                                             {"rotate", {1, 3}},
                                             {"skewX", {1}},
                                             {"skewY", {1}}}};
    Reader reader(text);
    while (!reader.atEnd()) {
        // A match also consumes the name, so the search itself moves the reader on to the bracket.
        // That works because find_if stops at the first match and no name here is the beginning of
        // another.
        const auto function = std::ranges::find_if(functions, [&](const Function& f) { return reader.word(f.name); });
        if (function == functions.end() || !reader.take('(')) return false;
        std::size_t count = 0;
        // Ends at the first thing that is no number; whether that is the closing bracket or
        // rubbish is decided by the take below.
        while (reader.number()) {
            ++count;
            if (!reader.skipSeparator()) return false;
        }
        // "translate(1,2,3)" gets as far as the bracket and fails on its count of 3.
        if (!reader.take(')') || !function->counts.contains(count) || !reader.skipSeparator()) return false;
    }
    return true;
}

// True for an empty text as well, so the caller has to check the length.
bool isHexDigits(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

/// A colour as SVG 1.1 has them; the few names that art files use are enough here.
bool isColour(std::string_view text) {
    // The sizes include the hash, so three or six digits pass; the eight-digit form with an alpha
    // has size 9 and is refused.
    if (text.starts_with('#')) return (text.size() == 4 || text.size() == 7) && isHexDigits(text.substr(1));
    Reader reader(text);
    if (reader.word("rgb(")) {
        for (int i = 0; i < 3; ++i) {
            const auto value = reader.number();
            // The sign picks the upper limit for its own channel: 120 is in range, 120% is not.
            const bool percent = reader.take('%');
            if (!value || *value < 0 || *value > (percent ? 100 : 255)) return false;
            if (i < 2 && !reader.take(',')) return false;
        }
        return reader.take(')') && reader.atEnd();
    }
    static const std::set<std::string_view> kNames{"black", "white", "red",    "green",       "blue",        "yellow",
                                                   "gray",  "grey",  "orange", "transparent", "currentColor"};
    return kNames.contains(text);
}

// The set holds the ids of the document, so a reference to an id that is not there is a fault even
// if it is well written.
bool isPaint(std::string_view text, const std::set<std::string>& gradients) {
    if (text == "none" || isColour(text)) return true;
    // The id lies between five characters in front and one behind: "url(#paint0)" has 12, and the
    // 6 from index 5 are "paint0". A text that passes both tests has at least six characters, so
    // the subtraction cannot wrap.
    return text.starts_with("url(#") && text.ends_with(')') &&
           gradients.contains(std::string(text.substr(5, text.size() - 6)));
}

bool isOpacity(std::string_view text) {
    const auto value = wholeNumber(text);
    return value && *value >= 0 && *value <= 1;
}

/// What is wrong with one attribute of an element, or nothing.
std::optional<std::string> faultOf(std::string_view element, std::string_view name, std::string_view value,
                                   const std::set<std::string>& gradients) {
    // Attributes are grouped by the grammar of their values. A name found in no branch below is
    // itself a fault, so an attribute new to the art has to be added here first.
    static const std::set<std::string_view> kPaints{"fill", "stroke"};
    static const std::set<std::string_view> kOpacities{"opacity", "fill-opacity", "stroke-opacity", "stop-opacity"};
    static const std::set<std::string_view> kCoordinates{"x", "y", "cx", "cy", "x1", "y1", "x2", "y2", "fx", "fy"};
    static const std::set<std::string_view> kSizes{
        "width", "height", "r", "rx", "ry", "stroke-width", "stroke-miterlimit", "font-size"};
    static const std::map<std::string_view, std::set<std::string_view>> kWords{
        {"stroke-linejoin", {"miter", "round", "bevel"}},
        {"stroke-linecap", {"butt", "round", "square"}},
        {"fill-rule", {"nonzero", "evenodd"}},
        {"clip-rule", {"nonzero", "evenodd"}},
    };
    bool valid = true;
    if (kPaints.contains(name)) {
        valid = isPaint(value, gradients);
    } else if (name == "stop-color") {
        // A stop takes a plain colour only; "none" or a reference to a gradient fails.
        valid = isColour(value);
    } else if (kOpacities.contains(name)) {
        valid = isOpacity(value);
    } else if (kCoordinates.contains(name)) {
        valid = isLength(value, true);
    } else if (kSizes.contains(name)) {
        valid = isLength(value, false);
    } else if (name == "offset") {
        valid = isLength(value, false);
    } else if (name == "stroke-dashoffset") {
        valid = isLength(value, true);
    } else if (name == "stroke-dasharray") {
        const auto dashes = numberList(value);
        // The test for an empty list must come first, as min and max of an empty range are
        // undefined. Zeros may stand among the dashes, so "4 0" passes, but "0 0" does not.
        valid = value == "none" ||
                (dashes && !dashes->empty() && std::ranges::min(*dashes) >= 0 && std::ranges::max(*dashes) > 0);
    } else if (name == "d") {
        valid = element == "path" && isPathData(value);
    } else if (name == "points") {
        const auto numbers = numberList(value);
        // Coordinates come in pairs, so "1,2 3" fails on its odd count; an empty list passes.
        valid = (element == "polygon" || element == "polyline") && numbers && numbers->size() % 2 == 0;
    } else if (name == "transform" || name == "gradientTransform") {
        valid = isTransform(value);
    } else if (const auto words = kWords.find(name); words != kWords.end()) {
        valid = words->second.contains(value);
    } else if (name == "id") {
        // Only gradients may carry an id. faultsOf can therefore collect ids from all elements:
        // one on another element is reported here.
        valid = element == "linearGradient" || element == "radialGradient";
    } else if (name == "gradientUnits") {
        valid = value == "userSpaceOnUse" || value == "objectBoundingBox";
    } else if (element == "svg" && (name == "xmlns" || name == "viewBox")) {
        valid = true;
    } else {
        return fmt::format("<{}> takes no {}", element, name);
    }
    if (valid) return std::nullopt;
    // The text names no picture, so the same mistake in two pictures gives equal strings, which
    // the test below uses to report it once.
    return fmt::format("<{} {}=\"{}\"> is not SVG", element, name, value);
}

std::vector<std::string> faultsOf(const std::string& document) {
    pugi::xml_document svg;
    const pugi::xml_parse_result parsed = svg.load_string(document.c_str());
    // Broken XML is reported alone, without a walk over whatever was parsed before the error.
    if (!parsed) return {fmt::format("not XML: {} at {}", parsed.description(), parsed.offset)};
    static const std::set<std::string_view> kElements{
        "svg",  "defs",    "g",        "path",           "rect",           "circle", "ellipse",
        "line", "polygon", "polyline", "linearGradient", "radialGradient", "stop"};
    // Gathered before any attribute is checked, so a shape may refer to a gradient that stands
    // further down.
    std::set<std::string> gradients;
    for (const pugi::xpath_node gradient : svg.select_nodes("//*[@id]")) {
        gradients.insert(gradient.node().attribute("id").value());
    }
    std::vector<std::string> faults;
    for (const pugi::xpath_node found : svg.select_nodes("//*")) {
        const pugi::xml_node node = found.node();
        // The attributes of an unknown element are still checked, so one element can give several
        // faults.
        if (!kElements.contains(node.name())) faults.push_back(fmt::format("<{}> is no SVG shape", node.name()));
        for (const pugi::xml_attribute attribute : node.attributes()) {
            if (auto fault = faultOf(node.name(), attribute.name(), attribute.value(), gradients)) {
                faults.push_back(std::move(*fault));
            }
        }
    }
    return faults;
}

class ShippedMarkupTest : public RunTest {};

// Tests the checker itself on both sides. If it accepted everything, the test of the shipped
// pictures would pass without showing anything.
TEST_F(ShippedMarkupTest, TheCheckerKnowsSvgFromWhatOnlyLooksLikeIt) {
    const std::set<std::string> gradients{"paint0"};
    const auto valid = [&](std::string_view element, std::string_view name, std::string_view value) {
        return !faultOf(element, name, value, gradients).has_value();
    };
    EXPECT_TRUE(valid("circle", "fill", "#A0B1C2"));
    EXPECT_TRUE(valid("circle", "fill", "rgb(120,40,60)"));
    EXPECT_TRUE(valid("circle", "fill", "url(#paint0)"));
    EXPECT_FALSE(valid("circle", "fill", "170,40,60"));
    EXPECT_FALSE(valid("circle", "fill", "url(#paint1)"));
    EXPECT_FALSE(valid("circle", "fill", "#A0B1C2FF"));
    EXPECT_FALSE(valid("circle", "fill", "rgb(300,40,60)"));
    // Packs the shorthand into one path: a line without its letter, numbers parted only by a sign,
    // and arc flags that run into the next number.
    EXPECT_TRUE(valid("path", "d", "M150 12 250 120H200L270 210Zm1-2a5 5 0 1110 0c1 2 3 4 5 6s1 1 2 2"));
    // Reads as 1.5, 0.5, -20 and 3, which makes a move and one line.
    EXPECT_TRUE(valid("path", "d", "M1.5.5-2e1,3"));
    EXPECT_FALSE(valid("path", "d", "L1 2"));
    EXPECT_FALSE(valid("path", "d", "M1 2 3"));
    EXPECT_FALSE(valid("path", "d", "M1 2 L3 nan"));
    EXPECT_TRUE(valid("g", "transform", "translate(1,2) scale(0.5) rotate(30 1 2)"));
    EXPECT_FALSE(valid("g", "transform", "translate(1,2,3)"));
    EXPECT_FALSE(valid("g", "transform", "translate(1,)"));
    EXPECT_TRUE(valid("rect", "stroke-dasharray", "4 2.5"));
    EXPECT_FALSE(valid("rect", "stroke-dasharray", "4 -2"));
    EXPECT_FALSE(valid("rect", "stroke-dasharray", "0 0"));
    EXPECT_FALSE(valid("rect", "width", "-3"));
    EXPECT_FALSE(valid("rect", "opacity", "1.2"));
    EXPECT_FALSE(valid("rect", "stroke-linecap", "rounded"));
    EXPECT_FALSE(valid("rect", "tone", "#FFFFFF"));
    EXPECT_FALSE(valid("polygon", "points", "1,2 3"));
    EXPECT_FALSE(valid("polygon", "points", "1,2,"));
    EXPECT_FALSE(valid("circle", "stroke-width", "-0.5"));
}

TEST_F(ShippedMarkupTest, EveryShippedPictureIsWrittenInSvg) {
    const Resources& resources = Resources::get();
    std::vector<ArtLibrary::Source> sources;
    for (const std::string& name : resources.list("art", ".xml")) sources.push_back({name, *resources.read(name)});
    const ArtLibrary library(std::move(sources));
    ASSERT_THAT(library.errors(), testing::IsEmpty());
    const GlyphOutlines glyphs;

    std::map<std::string, std::string> faults;  // The first fault, and a picture that shows it.
    for (const std::string& name : library.exampleNames("")) {
        const std::string drawn = library.drawnAs(name);
        try {
            PictureComposer composer(library, glyphs);
            const ArtLibrary::Match match = *library.findPicture(drawn);
            const PictureMetrics metrics = PictureComposer(library, glyphs).measure(match);
            // The picture is composed at its own measured size, with fractions cut off by the
            // casts.
            const auto documents =
                composer.compose(match, static_cast<int>(metrics.width), static_cast<int>(metrics.height), 1);
            // emplace leaves an existing key alone, so a fault shared by many pictures keeps the
            // name of the first and is reported once.
            for (std::string& fault : faultsOf(documents.front())) faults.emplace(std::move(fault), name);
        } catch (const ArtError& error) {
            // Caught inside the loop, so a picture that cannot be composed fails the test but the
            // rest are still checked.
            ADD_FAILURE() << name << ": " << error.what();
        }
    }
    for (const auto& [fault, name] : faults) ADD_FAILURE() << name << ": " << fault;
}

}  // namespace
}  // namespace zorvy
