/*
 * Reads the attributes of a layout element into the rules that the solver works with, and applies
 * sizes to nodes. A box is built after its parent, whose flow and alignment it consults, and
 * finish must wait until its children are in place, as it passes their needs upwards. Vertical
 * rules count from the top, so top is the start and values given from the bottom are turned over.
 */
#include "engine/layout/LayoutBox.h"

#include <algorithm>

#include "engine/layout/LayoutElement.h"
#include "engine/scene/Director.h"

namespace zorvy {
namespace {

constexpr float kDefaultGap = 8;

using Unit = Length::Unit;

// A missing attribute gives an unset length, which differs from "auto". "50%" becomes a share of
// 0.5. The value is used right after the check, so failOn must not return.
Length readLength(const LayoutElement& element, std::string_view name) {
    std::string_view text = element.text(name);
    if (text.empty()) return {};
    if (text == "auto") return {Unit::Auto};
    if (text == "fill") return {Unit::Fill};
    if (text == "window") return {Unit::Window};
    const bool percent = text.ends_with('%');
    if (percent) text.remove_suffix(1);
    const std::optional<float> value = parseLayoutNumber(text);
    if (!value) element.failOn(name, "a number, a percentage, auto, fill or window");
    return percent ? Length{Unit::Share, *value / 100} : Length{Unit::Points, *value};
}

/// A point of a box in shares from its bottom left: "0.5,1" or "top".
std::optional<Vec2> readSpot(const LayoutElement& element, std::string_view name) {
    // A comma marks a pair of numbers, anything else has to be one of the words. The y of the
    // result counts upwards.
    const std::string& given = element.text(name);
    if (given.empty()) return std::nullopt;
    if (given.find(',') != std::string::npos) return element.pair(name);
    return element.choice<Vec2>(name, {{"center", {0.5, 0.5}},
                                       {"left", {0, 0.5}},
                                       {"right", {1, 0.5}},
                                       {"top", {0.5, 1}},
                                       {"bottom", {0.5, 0}},
                                       {"top-left", {0, 1}},
                                       {"top-right", {1, 1}},
                                       {"bottom-left", {0, 0}},
                                       {"bottom-right", {1, 0}}});
}

// Each axis accepts only its own words, so "left" is no valid choice for a vertical alignment.
std::optional<Align> readAlign(const LayoutElement& element, std::string_view name, Axis axis) {
    return element.choice<Align>(name, {{axis == kAxisX ? "left" : "top", Align::Start},
                                        {"center", Align::Center},
                                        {axis == kAxisX ? "right" : "bottom", Align::End},
                                        {"spread", Align::Spread}});
}

void readPadding(const LayoutElement& element, LayoutBox::AxisRules& x, LayoutBox::AxisRules& y) {
    const std::vector<float> sides = element.numbers("padding");
    if (sides.empty()) return;
    if (sides.size() == 3 || sides.size() > 4) element.failOn("padding", "one, two or four numbers");
    // The numbers run left, top, right, bottom and repeat: "10,20" gives 10 at both sides and 20
    // above and below. Three are refused, as the bottom would then repeat the left.
    const auto side = [&](std::size_t index) { return sides[index % sides.size()]; };
    x.paddingStart = side(0);
    y.paddingStart = side(1);
    x.paddingEnd = side(2);
    y.paddingEnd = side(3);
}

void readAxis(const LayoutElement& element, Axis axis, LayoutBox::AxisRules& rules) {
    const bool isX = axis == kAxisX;
    const char* sizeName = isX ? "width" : "height";
    rules.size = readLength(element, sizeName);
    if (rules.size.value < 0) element.failOn(sizeName, "0 or more");
    rules.minimum = element.number(isX ? "min-width" : "min-height");
    const char* maximumName = isX ? "max-width" : "max-height";
    // Never below the minimum, because the solver's clamp needs its limits in order.
    if (element.has(maximumName)) rules.maximum = std::max(rules.minimum, element.number(maximumName));
    rules.position = readLength(element, isX ? "x" : "y");
    rules.fromStart = readLength(element, isX ? "left" : "top");
    rules.fromEnd = readLength(element, isX ? "right" : "bottom");
    // The spot counts from the bottom, so y is turned over: "top" is 1 there and becomes 0.
    if (const std::optional<Vec2> at = readSpot(element, "at")) rules.at = isX ? at->x : 1 - at->y;
    rules.offset = along(element.pair("offset"), axis);
    // A mirrored node takes as much room as a plain one, so the sign is dropped. A scale of 0 is
    // passed over, since the solver divides by it.
    if (const float scale = std::abs(along(element.pair("scale", {1, 1}), axis)); scale > 0) rules.scale = scale;
    rules.gap = along(element.pair("gap", {kDefaultGap, kDefaultGap}), axis);
    rules.align = readAlign(element, isX ? "align" : "valign", axis);
    rules.cell = along(element.pair("cell"), axis);
}

}  // namespace

// Automatic and unset lengths give 0, so callers can add up margins without testing each one.
float Length::resolve(Axis axis, float parent) const {
    switch (unit) {
        case Unit::Points: return value;
        case Unit::Share: return value * parent;
        case Unit::Fill: return parent;
        case Unit::Window: return along(Director::get().getWinSize(), axis);
        default: return 0;
    }
}

void BoxContent::resize(Node& node, Size size) {
    // If the node no longer has the size that it was last given, something else has resized it,
    // and that size is kept from then on.
    if (given_ && node.getContentSize() != *given_) return;
    if (node.getContentSize() != size) node.setContentSize(size);
    given_ = size;
}

LayoutBox::LayoutBox(const LayoutElement& element, Flow ownFlow, const LayoutBox* parent)
    : name(element.text("name")),
      flow(ownFlow),
      anchor(readSpot(element, "anchor").value_or(Vec2(0.5, 0.5))),
      columns(std::max(0, element.integer("columns"))),
      collapses(element.flag("collapse")) {
    readAxis(element, kAxisX, axes[kAxisX]);
    readAxis(element, kAxisY, axes[kAxisY]);
    readPadding(element, axes[kAxisX], axes[kAxisY]);
    // Left unset when absent, which growthOf treats differently from a stated 0.
    if (element.has("grow")) grow = std::max(0.f, element.number("grow"));

    // Alignment across the flow has no meaning for a child that is placed freely.
    if (!parent || parent->flow == Flow::Free || floats()) return;
    const Axis across = parent->flow == Flow::Row ? kAxisY : kAxisX;
    axes[across].self = readAlign(element, "self", across);
    const bool inherits = element.tag == "label" || element.tag == "richtext" || isLinear();
    // A text or a line that states no alignment takes over its own `self` or else its parent's, so
    // that its content lines up the way the box does.
    if (inherits && parent->isLinear() && !axes[across].align) {
        axes[across].align = axes[across].self ? axes[across].self : parent->axes[across].align;
    }
}

// The children must be finished first, since what they pass on has come from their own children.
// Floating ones have no say.
void LayoutBox::finish() {
    if (!growsAroundChildren) return;
    for (const LayoutBox& child : children) {
        if (child.floats()) continue;
        // A container with a text that can wrap can itself be made narrower.
        wraps = wraps || (container && child.wraps);
        for (const Axis axis : {kAxisX, kAxisY}) {
            const AxisRules& rules = child.axes[axis];
            const bool asks = isLinear() && axis == mainAxis() && (child.grow > 0.f || rules.size.unit == Unit::Fill);
            // Text that merely takes the rest of a row does not make the row any wider.
            const bool needs = (rules.greedy && !rules.size.isSet()) || (asks && !(axis == kAxisX && child.wraps));
            // A child that wants all it can get makes its container want the same, level by level,
            // until a box that is no container stops it.
            if (container && needs) axes[axis].greedy = true;
        }
    }
}

}  // namespace zorvy
