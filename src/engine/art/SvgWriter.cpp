/*
 * Builds SVG text in two buffers, the drawn elements in `body_` and the gradients they refer to in
 * `definitions_`, which `document` joins at the end. `attribute` copies most values as they are
 * but sends `fill` and `stroke` through `paint`, which writes a colour with its opacity or a
 * reference to a gradient. `attribute` and `beginChildren` append to the tag that `open` left
 * unfinished, so the calls must come in the order in which the markup reads.
 */
#include "engine/art/SvgWriter.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/art/ArtError.h"
#include "engine/art/ArtParameters.h"

namespace zorvy {
namespace {

struct GradientKind {
    std::string_view opening;
    std::string_view element;
    std::string_view geometry;
};

// Each opening includes its parenthesis, since `gradientId` cuts off exactly that many characters
// to reach the stops.
constexpr std::array<GradientKind, 4> kGradientKinds{{
    {"down(", "linearGradient", R"(x1="0%" y1="0%" x2="0%" y2="100%")"},
    {"across(", "linearGradient", R"(x1="0%" y1="0%" x2="100%" y2="0%")"},
    {"slant(", "linearGradient", R"(x1="0%" y1="0%" x2="100%" y2="100%")"},
    {"radial(", "radialGradient", R"(cx="50%" cy="50%" r="50%" fx="50%" fy="50%")"},
}};

struct Paint {
    std::string_view colour;
    double opacity = 1;
};

// Only `#` with eight more characters carries alpha: "#FF000080" gives "#FF0000" and 128 / 255,
// about 0.502. Other text comes back whole with opacity 1. The colour is a view into `text`, which
// must outlive it.
Paint splitAlpha(std::string_view text) {
    constexpr std::size_t kOpaqueLength = 7;
    if (!text.starts_with('#') || text.size() != kOpaqueLength + 2) return {text};
    unsigned alpha = 0;
    std::from_chars(text.data() + kOpaqueLength, text.data() + text.size(), alpha, 16);
    return {text.substr(0, kOpaqueLength), alpha / 255.0};
}

/// Each stop is a colour and an optional offset; those without one are spread evenly.
std::string stopElements(std::string_view list) {
    const auto stops = splitArtList(list, ",");
    if (stops.size() < 2) throw ArtError("a gradient needs two colours or more");
    std::string elements;
    for (std::size_t i = 0; i < stops.size(); ++i) {
        const auto words = splitArtList(stops[i], " ");
        if (words.empty() || !words[0].starts_with('#'))
            throw ArtError(fmt::format("\"{}\" is not a colour", stops[i]));
        const Paint stop = splitAlpha(words[0]);
        // Whole-number division places three stops at 0%, 50% and 100%, and four at 0%, 33%, 66%
        // and 100%. The check for two stops keeps the divisor above zero.
        const std::string offset =
            words.size() > 1 ? std::string(words[1]) : fmt::format("{}%", i * 100 / (stops.size() - 1));
        elements += fmt::format(R"(<stop offset="{}" stop-color="{}" stop-opacity="{:.3f}"/>)", offset, stop.colour,
                                stop.opacity);
    }
    return elements;
}

}  // namespace

void SvgWriter::open(std::string_view element) {
    body_.append("<").append(element);
}

void SvgWriter::attribute(std::string_view name, std::string_view value) {
    // Values are written without escaping, and a quote would end the attribute early.
    if (value.find_first_of("\"<>") != std::string_view::npos) throw ArtError(fmt::format("markup in \"{}\"", name));
    if (name == "fill" || name == "stroke") {
        paint(name, value);
    } else {
        body_.append(" ").append(name).append("=\"").append(value).append("\"");
    }
}

void SvgWriter::beginChildren() {
    body_ += '>';
}

void SvgWriter::close(std::string_view element) {
    body_.append("</").append(element).append(">");
}

void SvgWriter::paint(std::string_view name, std::string_view value) {
    const bool isGradient = value.ends_with(')') && !value.starts_with("url(") && !value.starts_with("rgb(");
    // `Paint` holds only a view, so the reference needs a named string that lives until the text
    // is written.
    const std::string reference = isGradient ? fmt::format("url(#paint{})", gradientId(value)) : std::string();
    const Paint used = isGradient ? Paint{reference} : splitAlpha(value);
    // The opacity is always written, or the alpha of an outer paint would carry over to this one.
    body_ += fmt::format(R"( {0}="{1}" {0}-opacity="{2:.3f}")", name, used.colour, used.opacity);
}

std::size_t SvgWriter::gradientId(std::string_view gradient) {
    // Gradients are matched by their exact text, so a repeated one shares its definition, while a
    // different spacing makes a second.
    if (const auto known = gradients_.find(gradient); known != gradients_.end()) return known->second;
    const auto kind =
        std::ranges::find_if(kGradientKinds, [&](const GradientKind& k) { return gradient.starts_with(k.opening); });
    if (kind == kGradientKinds.end()) throw ArtError(fmt::format("\"{}\" is not a paint", gradient));

    // Entries are only ever added, so the size of the map is an unused number. The entry is made
    // last: when `stopElements` throws, neither the map nor the definitions have changed.
    const std::size_t id = gradients_.size();
    const auto stops = gradient.substr(kind->opening.size(), gradient.size() - kind->opening.size() - 1);
    definitions_ +=
        fmt::format(R"(<{0} id="paint{1}" {2}>{3}</{0}>)", kind->element, id, kind->geometry, stopElements(stops));
    gradients_.emplace(gradient, id);
    return id;
}

// The shift stands outside the scale, so `top` counts finished pixel rows: with a `top` of 100,
// row 100 lands at the upper edge.
std::string SvgWriter::document(int width, int top, int height, float scaleX, float scaleY) const {
    return fmt::format(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">)svg"
        R"svg(<defs>{2}</defs><g transform="translate(0,{6}) scale({3},{4})">{5}</g></svg>)svg",
        width, height, definitions_, scaleX, scaleY, body_, -top);
}

}  // namespace zorvy
