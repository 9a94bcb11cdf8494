/*
 * Turns a picture element of the art files into SVG documents, one for each horizontal band of the
 * result. Entering a picture fills a scope with its parameters and settles its size. Writing then
 * walks its child elements and sends them to one shared writer, from which the bands are taken at
 * the end. Parts and images lead the same walk into other drawings and pictures, with scopes of
 * their own. Depth, step count and current opacity live in the composer across this recursion, so
 * two threads cannot share one.
 */
#include "engine/art/PictureComposer.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/art/ArtError.h"
#include "engine/art/GlyphOutlines.h"

namespace zorvy {
namespace {

/// The rasteriser keeps a stack of 128 groups, and one element can open two.
constexpr int kMaxDepth = 60;
// Depth alone does not bound the work: two nested repeats of 1000 are shallow, yet make a million
// passes.
constexpr int kMaxSteps = 200'000;
constexpr double kMaxSide = 4096;

// These go into the SVG under their own names. Other elements become a "g", which writeContent
// fills.
constexpr auto kShapes =
    std::to_array<std::string_view>({"g", "path", "rect", "circle", "ellipse", "line", "polygon", "polyline", "defs",
                                     "linearGradient", "radialGradient", "stop"});
// writePlacement turns these into a transform and an opacity, so they are neither copied to the
// SVG nor taken as parameters.
constexpr auto kPlacement = std::to_array<std::string_view>({"at", "rotate", "scale", "transform", "opacity"});
/// Attributes that say what to draw, and so are no parameters of it.
constexpr auto kDirections =
    std::to_array<std::string_view>({"name", "key", "drawing", "like", "size", "slice", "box"});

template <typename Names>
bool isOneOf(std::string_view name, const Names& names) {
    return std::ranges::find(names, name) != names.end();
}

std::string textOf(pugi::xml_node node, const char* attribute, const ArtParameters& scope) {
    return scope.substitute(node.attribute(attribute).value());
}

// pugixml reads a missing attribute as empty text, so callers take an empty result to mean that
// nothing was given.
std::vector<double> numbersOf(pugi::xml_node node, const char* attribute, const ArtParameters& scope) {
    const std::string text = textOf(node, attribute, scope);
    std::vector<double> numbers;
    for (const std::string_view word : splitArtList(text, ", ")) {
        const auto number = parseArtNumber(word);
        if (!number) throw ArtError(fmt::format("{}=\"{}\" is not made of numbers", attribute, text));
        numbers.push_back(*number);
    }
    return numbers;
}

double numberOf(pugi::xml_node node, const char* attribute, const ArtParameters& scope, double fallback) {
    const auto numbers = numbersOf(node, attribute, scope);
    return numbers.empty() ? fallback : numbers.front();
}

std::optional<SliceInsets> sliceOf(pugi::xml_node picture, const ArtParameters& scope) {
    auto sides = numbersOf(picture, "slice", scope);
    if (sides.empty()) return std::nullopt;
    // A single inset serves all four sides: "12" becomes 12,12,12,12. Two or three numbers are
    // refused below.
    if (sides.size() == 1) sides.resize(4, sides.front());
    if (sides.size() != 4 || std::ranges::min(sides) < 0)
        throw ArtError("slice is one inset, or left,top,right,bottom");
    return SliceInsets{static_cast<float>(sides[0]), static_cast<float>(sides[1]), static_cast<float>(sides[2]),
                       static_cast<float>(sides[3])};
}

/// Whether the `value` of a <when> is among the words and number ranges of its `is`.
bool holds(pugi::xml_node when, const ArtParameters& scope) {
    const std::string value = textOf(when, "value", scope);
    const std::string choices = textOf(when, "is", scope);
    const auto number = parseArtNumber(value);
    return std::ranges::any_of(splitArtList(choices, " "), [&](std::string_view choice) {
        if (choice == value) return true;
        // With is="1-3 5", a value of 2 fits the first choice, both ends included. A lone 5 is its
        // own lowest and highest, so it is compared as a number too. A choice that starts with a
        // minus sign can match only as text.
        const auto bounds = splitArtList(choice, "-");
        if (!number || bounds.empty() || choice.starts_with('-')) return false;
        const auto lowest = parseArtNumber(bounds.front());
        const auto highest = parseArtNumber(bounds.back());
        return lowest && highest && *lowest <= *number && *number <= *highest;
    });
}

}  // namespace

/// Runs one step of the work on `node`, gives its faults that place, and stops runaway files.
template <typename Step>
auto PictureComposer::at(pugi::xml_node node, Step step) {
    // Set up before the checks, so that the depth goes down again even when one of them throws.
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{++depth_};
    try {
        if (depth_ > kMaxDepth) throw ArtError("drawings nest too deeply; does one include itself?");
        if (++steps_ > kMaxSteps) throw ArtError("the picture has too many elements");
        return step();
    } catch (const PlacedArtError&) {
        // A fault that already has a place keeps it, so the message names the innermost node and
        // not those around it.
        throw;
    } catch (const ArtError& error) {
        throw PlacedArtError(fmt::format("{}: {}", library_.placeOf(node), error.what()));
    }
}

PictureMetrics PictureComposer::measure(const ArtLibrary::Match& match) {
    ArtParameters scope(&library_.constants());
    return enterPicture(match, scope);
}

// The two scales are worked out separately, so a pixel size of other proportions than the
// picture's stretches it.
std::vector<std::string> PictureComposer::compose(const ArtLibrary::Match& match, int pixelWidth, int pixelHeight,
                                                  int bands) {
    ArtParameters scope(&library_.constants());
    const PictureMetrics metrics = enterPicture(match, scope);
    writePicture(match.picture, metrics, scope);
    std::vector<std::string> documents;
    for (int band = 0; band < bands; ++band) {
        // Both edges are rounded down by the same formula, so neighbouring bands meet without gap
        // or overlap. A height of 100 in 3 bands gives tops 0, 33 and 66, and heights 33, 33 and
        // 34.
        const int top = pixelHeight * band / bands;
        documents.push_back(svg_.document(pixelWidth, top, pixelHeight * (band + 1) / bands - top,
                                          static_cast<float>(pixelWidth) / metrics.width,
                                          static_cast<float>(pixelHeight) / metrics.height));
    }
    return documents;
}

// Values are substituted against the scope that they are being added to, so the order of the
// entry's attributes matters.
void PictureComposer::applyPalette(std::string_view palette, std::string_view key, ArtParameters& scope) const {
    for (const pugi::xml_attribute value : library_.paletteEntry(palette, key).attributes()) {
        if (std::string_view(value.name()) != "key") scope.set(value.name(), scope.substitute(value.value()));
    }
}

// Values are read in `reading` and written to `scope`. Where both are the same object, an
// attribute can use those written before it. Where they differ, it sees the caller's values and
// not its new neighbours.
void PictureComposer::applyParameter(pugi::xml_attribute attribute, const ArtParameters& reading,
                                     ArtParameters& scope) const {
    const std::string_view name = attribute.name();
    if (isOneOf(name, kDirections) || isOneOf(name, kPlacement)) return;
    if (name != "palette") {
        scope.set(name, reading.substitute(attribute.value()));
        return;
    }
    // One at a time, since a palette may be chosen by a value of the one before.
    for (const std::string_view written : splitArtList(attribute.value(), " ")) {
        const std::string choice = reading.substitute(written);
        const auto colon = choice.find(':');
        if (colon == std::string::npos) throw ArtError("a palette is chosen as name:key");
        applyPalette(choice.substr(0, colon), choice.substr(colon + 1), scope);
    }
}

void PictureComposer::applyParameters(pugi::xml_node node, const ArtParameters& reading, ArtParameters& scope) const {
    for (const pugi::xml_attribute attribute : node.attributes()) applyParameter(attribute, reading, scope);
}

ArtLibrary::Match PictureComposer::findPicture(const std::string& name) const {
    auto match = library_.findPicture(name);
    if (!match) throw ArtError(fmt::format("no picture \"{}\"", name));
    return std::move(*match);
}

// Leaves `scope` ready for writePicture. The order counts: all captures are set before a palette
// is looked up, and the picture's own attributes come after both, so they can use either.
PictureMetrics PictureComposer::enterPicture(const ArtLibrary::Match& match, ArtParameters& scope) {
    const pugi::xml_node picture = match.picture;
    return at(picture, [&] {
        for (const NamePattern::Capture& capture : match.captures) scope.set(capture.name, capture.value);
        for (const NamePattern::Capture& capture : match.captures) {
            if (!capture.palette.empty()) applyPalette(capture.palette, capture.value, scope);
        }
        applyParameters(picture, scope, scope);

        PictureMetrics metrics;
        const auto size = numbersOf(picture, "size", scope);
        if (size.empty() && picture.attribute("like")) {
            // Without a size of its own, the picture takes over the size and slice of the one it
            // is like, measured in a fresh scope. Pictures that are like each other in a circle
            // end at the depth limit.
            metrics = measure(findPicture(textOf(picture, "like", scope)));
        } else if (size.size() == 2 && std::ranges::min(size) >= 1 && std::ranges::max(size) <= kMaxSide) {
            metrics.width = static_cast<float>(size[0]);
            metrics.height = static_cast<float>(size[1]);
        } else {
            throw ArtError(fmt::format("size is width,height, each from 1 to {}", kMaxSide));
        }
        if (const auto slice = sliceOf(picture, scope)) metrics.slice = slice;
        // Set last, from the settled size, for the elements of the picture to use.
        scope.set("w", fmt::to_string(metrics.width));
        scope.set("h", fmt::to_string(metrics.height));
        return metrics;
    });
}

void PictureComposer::writePicture(pugi::xml_node picture, const PictureMetrics& metrics, const ArtParameters& scope) {
    at(picture, [&] {
        // Written before the children, so that these are painted on top of it.
        if (picture.attribute("like")) {
            writeFitted(textOf(picture, "like", scope), {0, 0, metrics.width, metrics.height}, picture, scope);
        }
        writeChildren(picture, scope);
    });
}

void PictureComposer::writeChildren(pugi::xml_node parent, const ArtParameters& scope) {
    for (const pugi::xml_node child : parent.children()) {
        if (child.type() == pugi::node_element) at(child, [&] { writeElement(child, scope); });
    }
}

void PictureComposer::writeElement(pugi::xml_node node, const ArtParameters& scope) {
    const std::string_view kind = node.name();
    const bool isShape = isOneOf(kind, kShapes);
    const std::string_view element = isShape ? kind : "g";
    // Kept because writePlacement multiplies this element's opacity into the member, which must
    // not reach the siblings.
    const double outerOpacity = opacity_;

    svg_.open(element);
    writePlacement(node, scope);
    if (isShape || kind == "text") {
        // The attributes of a text go on its group, from which the glyph path inherits paint such
        // as the fill.
        for (const pugi::xml_attribute attribute : node.attributes()) {
            if (!isOneOf(attribute.name(), kPlacement))
                svg_.attribute(attribute.name(), scope.substitute(attribute.value()));
        }
    }
    svg_.beginChildren();
    if (isShape) {
        writeChildren(node, scope);
    } else {
        writeContent(node, scope);
    }
    svg_.close(element);
    opacity_ = outerOpacity;
}

void PictureComposer::writeContent(pugi::xml_node node, const ArtParameters& scope) {
    const std::string_view kind = node.name();
    if (kind == "part") {
        writePart(node, scope);
    } else if (kind == "image") {
        writeImage(node, scope);
    } else if (kind == "repeat") {
        writeRepeat(node, scope);
    } else if (kind == "text") {
        writeText(node, scope);
    } else if (kind == "when") {
        if (holds(node, scope)) writeChildren(node, scope);
    } else if (kind == "let") {
        // Each attribute may use the ones before it, and the names end with this element.
        ArtParameters inner(&scope);
        applyParameters(node, inner, inner);
        writeChildren(node, inner);
    } else {
        throw ArtError(fmt::format("<{}> cannot be drawn", kind));
    }
}

void PictureComposer::writePlacement(pugi::xml_node node, const ArtParameters& scope) {
    std::string transform = textOf(node, "transform", scope);
    // This fixed order holds however the attributes are written: a point is scaled first, then
    // rotated, then moved. With at="10,20" and scale="2", the point 1,1 lands on 12,22.
    for (const auto& [attribute, function] : {std::pair{"at", "translate"}, {"rotate", "rotate"}, {"scale", "scale"}}) {
        if (!node.attribute(attribute)) continue;
        transform += fmt::format(" {}({})", function, fmt::join(numbersOf(node, attribute, scope), ","));
    }
    if (!transform.empty()) svg_.attribute("transform", transform);
    if (node.attribute("opacity")) {
        // The rasteriser lets an inner opacity replace an outer one, so they are multiplied here.
        opacity_ *= numberOf(node, "opacity", scope, 1);
        // An opacity of 0.5 within another of 0.5 is written as 0.250.
        svg_.attribute("opacity", fmt::format("{:.3f}", opacity_));
    }
}

void PictureComposer::writePart(pugi::xml_node node, const ArtParameters& scope) {
    const pugi::xml_node drawing = library_.drawing(textOf(node, "drawing", scope));
    ArtParameters inner(&scope);
    // Read in the caller's scope, so what one attribute gives is not seen by the next.
    applyParameters(node, scope, inner);
    // A default may be worked out from what the part gives, but never replaces it.
    const ArtParameters given = inner;
    at(drawing, [&] {
        for (const pugi::xml_attribute fallback : drawing.attributes()) {
            applyParameter(fallback, inner, inner);
            // Done after each default, so that the next one already works with the given value. If
            // the part gives red and the default is blue, blue stands only until this line.
            inner.setAll(given);
        }
    });
    writeChildren(drawing, inner);
}

void PictureComposer::writeImage(pugi::xml_node node, const ArtParameters& scope) {
    const std::string name = textOf(node, "name", scope);
    auto box = numbersOf(node, "box", scope);
    if (box.empty()) {
        // Without a box the picture is drawn at its own size from the origin, and the element's
        // placement moves it.
        const PictureMetrics metrics = measure(findPicture(name));
        box = {0, 0, metrics.width, metrics.height};
    }
    if (box.size() != 4) throw ArtError("box is x,y,width,height");
    writeFitted(name, {box[0], box[1], box[2], box[3]}, node, scope);
}

void PictureComposer::writeFitted(const std::string& name, const Box& box, pugi::xml_node caller,
                                  const ArtParameters& callerScope) {
    const ArtLibrary::Match match = findPicture(name);
    ArtParameters scope(&library_.constants());
    const PictureMetrics metrics = enterPicture(match, scope);
    // Applied after the picture was entered, so the caller's values replace its own for the
    // drawing, but change neither the size nor values already worked out from the old ones.
    applyParameters(caller, callerScope, scope);

    // The smaller ratio keeps the proportions, and the rest of the room is split evenly. A picture
    // of 200 by 100 in a box of 100 by 100 gets scale 0.5 and moves down by 25.
    const double scale = std::min(box.width / metrics.width, box.height / metrics.height);
    svg_.open("g");
    svg_.attribute("transform",
                   fmt::format("translate({},{}) scale({})", box.x + (box.width - metrics.width * scale) / 2,
                               box.y + (box.height - metrics.height * scale) / 2, scale));
    svg_.beginChildren();
    writePicture(match.picture, metrics, scope);
    svg_.close("g");
}

void PictureComposer::writeRepeat(pugi::xml_node node, const ArtParameters& scope) {
    const double count = numberOf(node, "count", scope, 0);
    ArtParameters inner(&scope);
    // Only whole passes run: a count of 2.5 gives 0 and 1, and a missing count gives none.
    for (int i = 0; i + 1 <= count; ++i) {
        inner.set(node.attribute("as").as_string("i"), std::to_string(i));
        // Counts each pass as a step, so that even an empty repeat with a huge count stops at the
        // limit.
        at(node, [&] { writeChildren(node, inner); });
    }
}

// Words are drawn as glyph outlines, so the SVG holds a path and no text. The first piece of text
// in the element is used, and child elements are ignored.
void PictureComposer::writeText(pugi::xml_node node, const ArtParameters& scope) {
    constexpr double kBodySize = 20;
    svg_.open("path");
    svg_.attribute("transform",
                   fmt::format("translate({},{})", numberOf(node, "x", scope, 0), numberOf(node, "y", scope, 0)));
    svg_.attribute("stroke-linejoin", "round");
    svg_.attribute("d",
                   glyphs_.pathOf(scope.substitute(node.child_value()), numberOf(node, "font-size", scope, kBodySize)));
    svg_.beginChildren();
    svg_.close("path");
}

}  // namespace zorvy
