/*
 * Keeps definitions by name and merges styles and named values into elements. A lookup tries this
 * kit and then its base, so a layout's own definition hides a shared one. A style copies in its
 * base's attributes when it is defined, so that base must be defined before it. Merging relies on
 * insert, which leaves an attribute that is already there alone.
 */
#include "engine/layout/LayoutKit.h"

#include <fmt/format.h>

#include "engine/layout/LayoutSchema.h"

namespace zorvy {
namespace {

constexpr const char* kColorAttributes[] = {"color", "selected-color", "disabled-color", "fill",
                                            "tint",  "outline",        "shadow"};

std::string styleKey(std::string_view tag, std::string_view name) {
    return fmt::format("{}/{}", tag, name);
}

/// Splits "a,b", or one value for both, into two attributes that are not set yet.
void splitPair(LayoutElement& element, std::string_view name, const char* first, const char* second) {
    const std::vector<std::string> values = splitList(element.text(name), ',');
    if (values.size() > 2) element.failOn(name, "one or two values");
    // No element takes the pair itself, so one left in place would be refused as unknown later.
    // With size="100,50" and width="80" the width stays 80 and the height becomes 50.
    element.take(name);
    if (values.empty()) return;
    element.attributes.emplace(first, values.front());
    element.attributes.emplace(second, values.back());
}

}  // namespace

void splitPairs(LayoutElement& element) {
    splitPair(element, "size", "width", "height");
    splitPair(element, "pos", "x", "y");
}

bool LayoutKit::isDefinition(std::string_view tag) {
    return tag == "color" || tag == "font-size" || tag == "style" || tag == "template";
}

void LayoutKit::define(LayoutElement definition) {
    if (definition.tag == "style") return defineStyle(std::move(definition));
    // A template that has "name" as a parameter is itself named by "id".
    const std::string name = definition.take(definition.has("id") ? "id" : "name");
    if (name.empty()) definition.fail("it needs a name");
    if (definition.tag == "template") {
        if (isLayoutElement(name)) definition.fail(fmt::format("\"{}\" is the name of an element", name));
        if (definition.children.size() != 1) definition.fail("it must hold exactly one element");
        templates_[name] = std::move(definition);
    } else {
        // The name has been taken out by now, so value must be the one attribute left.
        if (!definition.has("value") || definition.attributes.size() > 1) definition.fail("it takes name and value");
        Definitions& values = definition.tag == "color" ? colors_ : fontSizes_;
        values[name] = std::move(definition);
    }
}

void LayoutKit::defineStyle(LayoutElement style) {
    const std::string name = style.take("name");
    const std::string tag = style.take("for");
    // With "for" the name may be empty, which makes the style that element's defaults: for="label"
    // alone is kept under "label/", and name="title" alone under "/title".
    if (tag.empty() ? name.empty() : !isLayoutElement(tag)) style.fail("it needs a name, or an element to be for");
    // Split before the base is merged, so that a size here overrides the width and height that the
    // base already holds split.
    splitPairs(style);
    if (const std::string baseName = style.take("base"); !baseName.empty()) {
        const LayoutElement* base = findStyle(tag, baseName);
        if (!base) style.fail(fmt::format("unknown style \"{}\"", baseName));
        style.attributes.insert(base->attributes.begin(), base->attributes.end());
    }
    // A style without "for" can serve several elements, so an attribute passes if at least one
    // element takes it.
    for (const auto& [attribute, value] : style.attributes) {
        if (!anyElementTakes(attribute)) style.fail(fmt::format("unknown attribute \"{}\"", attribute));
    }
    styles_[styleKey(tag, name)] = std::move(style);
}

// `kind` picks the map, so one walk along the bases serves all four. The result points into the
// map of whichever kit had the key, and that kit must outlive its use.
const LayoutElement* LayoutKit::find(Definitions LayoutKit::*kind, std::string_view key) const {
    if (const auto found = (this->*kind).find(key); found != (this->*kind).end()) return &found->second;
    return base_ ? base_->find(kind, key) : nullptr;
}

const LayoutElement* LayoutKit::findTemplate(std::string_view name) const {
    return find(&LayoutKit::templates_, name);
}

const LayoutElement* LayoutKit::findStyle(std::string_view tag, std::string_view name) const {
    // A style made for the element wins even when it comes from the base kit and this kit has a
    // general one of the same name.
    const LayoutElement* own = find(&LayoutKit::styles_, styleKey(tag, name));
    return own ? own : find(&LayoutKit::styles_, styleKey("", name));
}

void LayoutKit::applyTo(LayoutElement& element) const {
    const std::vector<std::string> styleNames = splitList(element.take("style"), ' ');
    // Strict only for what the element itself gives; what a style brings and the element does not
    // take is skipped by adopt.
    for (const auto& [attribute, value] : element.attributes) {
        if (!takesAttribute(element.tag, attribute)) element.fail(fmt::format("unknown attribute \"{}\"", attribute));
    }
    // What is there already stays, so the strongest style goes first and the element's defaults last.
    const auto adopt = [&](const LayoutElement& style) {
        for (const auto& attribute : style.attributes) {
            if (takesAttribute(element.tag, attribute.first)) element.attributes.insert(attribute);
        }
    };
    // For style="a b", b is adopted first, so where both give a colour, that of b stays.
    for (auto name = styleNames.rbegin(); name != styleNames.rend(); ++name) {
        // An empty name would find the element's defaults here, ahead of the styles still to come.
        if (name->empty()) continue;
        const LayoutElement* style = findStyle(element.tag, *name);
        if (!style) element.fail(fmt::format("unknown style \"{}\"", *name));
        adopt(*style);
    }
    if (const LayoutElement* defaults = findStyle(element.tag, "")) adopt(*defaults);
    // Comes after the styles, so that colour and size names which they brought are resolved too.
    resolveNames(element);
}

void LayoutKit::resolveNames(LayoutElement& element) const {
    for (const char* attribute : kColorAttributes) {
        // Text that is no known name stays as written. The lookup is made once: a value that is
        // itself a name is not followed.
        if (const LayoutElement* color = find(&LayoutKit::colors_, element.text(attribute))) {
            element.attributes[attribute] = color->text("value");
        }
    }
    if (const LayoutElement* size = find(&LayoutKit::fontSizes_, element.text("font-size"))) {
        element.attributes["font-size"] = size->text("value");
    }
}

}  // namespace zorvy
