#include "engine/art/SvgWork.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>

namespace zorvy {
namespace {

constexpr double kNoDash = std::numeric_limits<double>::infinity();
/// Deeper than any drawing nests; a document that goes further is refused rather than walked.
constexpr int kDeepest = 200;

struct Numbers {
    double sum = 0;
    std::size_t count = 0;
};

/// Every number in an attribute's text, as path data and lists write them ("M10-5.5.5e2").
Numbers numbersIn(std::string_view text) {
    Numbers numbers;
    const char* at = text.data();
    const char* const end = at + text.size();
    while (at != end) {
        const char c = *at;
        if (c == '+') {
            ++at;
            continue;
        }
        if ((c >= '0' && c <= '9') || c == '.' || c == '-') {
            double value = 0;
            const auto [next, error] = std::from_chars(at, end, value);
            if (error == std::errc() && next != at) {
                numbers.sum += std::fabs(value);
                ++numbers.count;
                at = next;
                continue;
            }
            if (error == std::errc::result_out_of_range) {
                numbers.sum = std::numeric_limits<double>::infinity();
                ++numbers.count;
                at = next == at ? at + 1 : next;
                continue;
            }
        }
        ++at;
    }
    return numbers;
}

char lowered(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

/// Where `word`, written in lower case, first stands in `text` from `from` on, in any case: the names of style
/// properties and of URL schemes are read so.
std::size_t findInAnyCase(std::string_view text, std::string_view word, std::size_t from = 0) {
    if (word.empty() || text.size() < word.size()) return std::string_view::npos;
    for (std::size_t at = from; at + word.size() <= text.size(); ++at) {
        std::size_t i = 0;
        while (i < word.size() && lowered(text[at + i]) == word[i]) ++i;
        if (i == word.size()) return at;
    }
    return std::string_view::npos;
}

/// The value of a property in a `style` attribute or a style sheet, or "" when it is not there.
std::string_view propertyIn(std::string_view style, std::string_view property) {
    for (std::size_t from = findInAnyCase(style, property); from != std::string_view::npos;
         from = findInAnyCase(style, property, from + 1)) {
        const bool startsName =
            from == 0 || std::string_view(" \t\r\n;{").find(style[from - 1]) != std::string_view::npos;
        std::size_t colon = from + property.size();
        while (colon < style.size() && (style[colon] == ' ' || style[colon] == '\t')) ++colon;
        if (!startsName || colon >= style.size() || style[colon] != ':') continue;
        const std::size_t stop = style.find_first_of(";}", colon);
        return style.substr(colon + 1, stop == std::string_view::npos ? std::string_view::npos : stop - colon - 1);
    }
    return {};
}

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

/// The user units a unit of length stands for, or nothing for a unit that depends on a font, which a document can make
/// as small as it likes.
std::optional<double> unitsPer(std::string_view unit, double diagonal) {
    constexpr double kPixelsAnInch = 96;
    if (unit.empty() || unit == "px") return 1.0;
    if (unit == "in") return kPixelsAnInch;
    if (unit == "cm") return kPixelsAnInch / 2.54;
    if (unit == "mm") return kPixelsAnInch / 25.4;
    if (unit == "pt") return kPixelsAnInch / 72;
    if (unit == "pc") return kPixelsAnInch / 6;
    if (unit == "%") return diagonal / 100;
    return std::nullopt;
}

/// How much a stroke with this dash array covers with one dash or gap, on average: its period over the number of its
/// dashes and gaps. kNoDash when it draws solid; nothing when it cannot be weighed.
std::optional<double> meanDashOf(std::string_view value, double diagonal) {
    value = trimmed(value);
    if (value.empty() || value == "none" || value == "inherit") return kNoDash;
    double period = 0;
    int parts = 0;
    const char* at = value.data();
    const char* const end = at + value.size();
    while (at != end) {
        if (*at == ',' || *at == ' ' || *at == '\t' || *at == '\r' || *at == '\n') {
            ++at;
            continue;
        }
        double length = 0;
        const auto [next, error] = std::from_chars(at, end, length);
        if (error != std::errc() || next == at) return std::nullopt;
        at = next;
        const char* unitEnd = at;
        while (unitEnd != end && *unitEnd != ',' && *unitEnd != ' ' && *unitEnd != '\t') ++unitEnd;
        const auto units = unitsPer(std::string_view(at, unitEnd - at), diagonal);
        if (!units) return std::nullopt;
        // A negative length makes the whole array invalid, and the stroke solid.
        if (length < 0) return kNoDash;
        period += length * *units;
        ++parts;
        at = unitEnd;
    }
    if (parts == 0 || period <= 0) return kNoDash;
    return period / parts;
}

/// The id that a reference such as "url(#a)" or "#a" names, or "".
std::string_view referencedId(std::string_view value) {
    const std::size_t hash = value.find('#');
    if (hash == std::string_view::npos) return {};
    const std::size_t stop = value.find_first_of(") \t'\"", hash);
    return value.substr(hash + 1, stop == std::string_view::npos ? std::string_view::npos : stop - hash - 1);
}

bool rendersOnlyWhenReferenced(std::string_view tag) {
    constexpr std::array kTags{"defs", "symbol", "marker", "pattern", "clipPath", "mask", "filter"};
    return std::ranges::find(kTags, tag) != kTags.end();
}

bool isShape(std::string_view tag) {
    constexpr std::array kTags{"path", "line", "polyline", "polygon", "rect", "circle", "ellipse"};
    return std::ranges::find(kTags, tag) != kTags.end();
}

bool isText(std::string_view tag) {
    return tag == "text" || tag == "tspan" || tag == "textPath";
}

/// An upper bound of the length of a shape's outline, in its user units: a path runs no further than the sum of its
/// numbers twice, a circle's outline is under eight times its radius.
double outlineBound(const pugi::xml_node& shape) {
    constexpr std::array kGeometry{"d",     "points", "x", "y",  "x1", "y1", "x2", "y2",
                                   "width", "height", "r", "rx", "ry", "cx", "cy", "pathLength"};
    double sum = 0;
    for (const char* name : kGeometry) sum += numbersIn(shape.attribute(name).as_string()).sum;
    return 8 * sum;
}

/// Glyph outlines run about sixteen times the type's size a letter, at most.
double textBound(const pugi::xml_node& text) {
    double size = 16;
    if (const auto attribute = text.attribute("font-size")) size = numbersIn(attribute.as_string()).sum;
    if (const auto fromStyle = propertyIn(text.attribute("style").as_string(), "font-size"); !fromStyle.empty()) {
        size = numbersIn(fromStyle).sum;
    }
    return 16 * size * static_cast<double>(std::string_view(text.child_value()).size()) +
           8 * (numbersIn(text.attribute("x").as_string()).sum + numbersIn(text.attribute("y").as_string()).sum);
}

class DashCounter {
public:
    DashCounter(const pugi::xml_document& document, double diagonal, double shortestInSheets)
        : diagonal_(diagonal), shortestInSheets_(shortestInSheets) {
        for (const pugi::xpath_node& found : document.select_nodes("//*[@id]")) {
            ids_.emplace(found.node().attribute("id").as_string(), found.node());
        }
    }

    /// The dashes that drawing this node asks for, given the mean dash that it inherits.
    double dashesOf(const pugi::xml_node& node, double inherited, int depth) {
        if (!refusal_.empty() || node.type() != pugi::node_element) return 0;
        if (depth > kDeepest) return refuse("nests deeper than a drawing may");
        const double dash = std::min(dashOf(node, inherited), shortestInSheets_);
        if (!refusal_.empty()) return 0;
        const auto key = std::make_pair(node.internal_object(), dash);
        if (const auto known = counted_.find(key); known != counted_.end()) return known->second;
        if (!walking_.insert(node.internal_object()).second) return refuse("refers to itself");

        const std::string_view tag = node.name();
        double dashes = 0;
        if (std::isfinite(dash) && isShape(tag)) dashes += outlineBound(node) / dash;
        if (std::isfinite(dash) && isText(tag)) dashes += textBound(node) / dash;
        for (const pugi::xml_attribute& attribute : node.attributes())
            dashes += referenced(node, attribute, dash, depth);
        if (tag == "use") {
            const char* link =
                node.attribute("href") ? node.attribute("href").as_string() : node.attribute("xlink:href").as_string();
            if (const auto target = find(referencedId(link))) dashes += dashesOf(*target, dash, depth + 1);
        }
        for (const pugi::xml_node& child : node.children()) {
            if (!rendersOnlyWhenReferenced(child.name())) dashes += dashesOf(child, dash, depth + 1);
        }
        walking_.erase(node.internal_object());
        if (dashes > kMostSvgDashes) refuse(fmt::format("asks for more than {:.0f} dashes", kMostSvgDashes));
        counted_.emplace(key, dashes);
        return dashes;
    }

    const std::string& refusal() const { return refusal_; }

private:
    double refuse(std::string reason) {
        if (refusal_.empty()) refusal_ = std::move(reason);
        return 0;
    }

    std::optional<pugi::xml_node> find(std::string_view id) {
        if (id.empty()) return std::nullopt;
        const auto found = ids_.find(std::string(id));
        return found == ids_.end() ? std::nullopt : std::optional(found->second);
    }

    double dashOf(const pugi::xml_node& node, double inherited) {
        std::string_view value = node.attribute("stroke-dasharray").as_string();
        if (const auto fromStyle = propertyIn(node.attribute("style").as_string(), "stroke-dasharray");
            !fromStyle.empty()) {
            value = fromStyle;
        }
        if (value.empty() || trimmed(value) == "inherit") return inherited;
        const auto dash = meanDashOf(value, diagonal_);
        if (!dash) refuse(fmt::format("has dashes that cannot be weighed (\"{}\")", value));
        return dash.value_or(kNoDash);
    }

    /// What a paint, clip, mask or marker that an attribute points at costs, each time this node is drawn.
    double referenced(const pugi::xml_node& node, const pugi::xml_attribute& attribute, double dash, int depth) {
        const std::string_view name = attribute.name();
        if (name == "id" || name == "href" || name == "xlink:href") return 0;
        double dashes = 0;
        const auto costOf = [&](std::string_view property, std::string_view value) {
            const auto target = find(referencedId(value));
            if (!target) return;
            double times = 1;
            // A marker is drawn at every vertex, and a vertex takes at least one number.
            if (property.starts_with("marker")) {
                times = static_cast<double>(numbersIn(node.attribute("d").as_string()).count +
                                            numbersIn(node.attribute("points").as_string()).count) +
                        2;
            }
            dashes += times * dashesOf(*target, dash, depth + 1);
        };
        if (name == "style") {
            for (const char* property : {"fill", "stroke", "clip-path", "mask", "marker", "marker-start", "marker-mid",
                                         "marker-end", "filter"}) {
                if (const auto value = propertyIn(attribute.as_string(), property); !value.empty())
                    costOf(property, value);
            }
        } else if (std::string_view(attribute.as_string()).find("url(") != std::string_view::npos) {
            costOf(name, attribute.as_string());
        }
        return dashes;
    }

    double diagonal_;
    double shortestInSheets_;
    std::unordered_map<std::string, pugi::xml_node> ids_;
    std::map<std::pair<const void*, double>, double> counted_;
    std::set<const void*> walking_;
    std::string refusal_;
};

/// Why a text of the document brings a document of its own, which would be drawn unweighed, or "". Only pictures
/// that are not drawings may be written into a document.
std::string embeddedRefusal(std::string_view text) {
    for (std::size_t at = findInAnyCase(text, "data:"); at != std::string_view::npos;
         at = findInAnyCase(text, "data:", at + 1)) {
        const std::string_view type = text.substr(at + 5);
        if (findInAnyCase(type, "image/png") != 0 && findInAnyCase(type, "image/jpeg") != 0 &&
            findInAnyCase(type, "image/jpg") != 0) {
            return "embeds a document that is not a plain picture";
        }
    }
    return {};
}

/// Whether the document may hold what is weighed below in a form that a plain search does not see: a character
/// reference, an escape in a style, a property written in capitals, or an embedded document.
bool mayHideWork(std::string_view document) {
    return findInAnyCase(document, "dasharray") != std::string_view::npos ||
           document.find_first_of("&\\") != std::string_view::npos ||
           findInAnyCase(document, "data:") != std::string_view::npos;
}

}  // namespace

std::string svgWorkRefusal(std::string_view document) {
    if (!mayHideWork(document)) return {};
    // Entities could bring geometry that the document does not show.
    if (document.find("<!ENTITY") != std::string_view::npos) return "declares entities";
    // Character references are read as the rasteriser reads them, so that a number or a name written with them is
    // weighed as what it is.
    pugi::xml_document parsed;
    if (!parsed.load_buffer(document.data(), document.size(), pugi::parse_default)) return "is not well-formed";
    for (const pugi::xpath_node& found : parsed.select_nodes("//*")) {
        for (const pugi::xml_attribute& attribute : found.node().attributes()) {
            const std::string_view value = attribute.as_string();
            if (std::string_view(attribute.name()) == "style" && value.find('\\') != std::string_view::npos) {
                return "writes escapes in its styles";
            }
            if (std::string refusal = embeddedRefusal(value); !refusal.empty()) return refusal;
        }
    }
    for (const pugi::xpath_node& found : parsed.select_nodes("//text()")) {
        const std::string_view text = found.node().value();
        if (std::string_view(found.node().parent().name()).ends_with("style") &&
            text.find('\\') != std::string_view::npos) {
            return "writes escapes in its style sheet";
        }
        if (std::string refusal = embeddedRefusal(text); !refusal.empty()) return refusal;
    }
    const pugi::xml_node root = parsed.document_element();
    const double width = numbersIn(root.attribute("width").as_string()).sum;
    const double height = numbersIn(root.attribute("height").as_string()).sum;
    const double diagonal = width > 0 && height > 0 ? std::hypot(width, height) / std::sqrt(2.0) : 100;

    double shortestInSheets = kNoDash;
    for (const pugi::xpath_node& sheet : parsed.select_nodes("//*[local-name()='style']")) {
        std::string whole;
        for (const pugi::xml_node& part : sheet.node().children()) whole += part.value();
        const std::string_view text = whole;
        for (std::size_t at = findInAnyCase(text, "stroke-dasharray"); at != std::string_view::npos;
             at = findInAnyCase(text, "stroke-dasharray", at + 1)) {
            const auto dash = meanDashOf(propertyIn(text.substr(at), "stroke-dasharray"), diagonal);
            if (!dash) return "has dashes that cannot be weighed in its style sheet";
            shortestInSheets = std::min(shortestInSheets, *dash);
        }
    }
    DashCounter counter(parsed, diagonal, shortestInSheets);
    counter.dashesOf(root, kNoDash, 0);
    return counter.refusal();
}

}  // namespace zorvy
