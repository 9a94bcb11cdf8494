#pragma once

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Node.h"

namespace zorvy {

struct LayoutElement;

/// Distances along an axis run from the left or from the top.
enum Axis { kAxisX, kAxisY };

constexpr float along(Size size, Axis axis) {
    return axis == kAxisX ? size.width : size.height;
}

constexpr float along(Vec2 point, Axis axis) {
    return axis == kAxisX ? point.x : point.y;
}

enum class Flow { Free, Row, Column, Grid };
enum class Align { Start, Center, End, Spread };

struct Length {
    enum class Unit { Unset, Auto, Points, Share, Fill, Window };

    Unit unit = Unit::Unset;
    float value = 0;

    bool isSet() const { return unit != Unit::Unset; }
    /// Whether it gives a length whatever the content is.
    bool isDefinite() const { return isSet() && unit != Unit::Auto; }
    /// In design units, inside a parent of that length; 0 when it is not definite.
    float resolve(Axis axis, float parent) const;
};

/// How one kind of node is measured and given its size. This base suits nodes that need no room of their own.
class BoxContent {
public:
    virtual ~BoxContent() = default;

    /// The size that it asks for. It is read every frame to notice changes, so it must be cheap.
    virtual Size naturalSize(Node& /*node*/) { return {}; }
    virtual float heightFor(Node& node, float /*width*/) { return naturalSize(node).height; }
    virtual float widthFor(Node& node, float /*height*/) { return naturalSize(node).width; }
    /// Leaves a node alone that code has resized since the last call.
    virtual void resize(Node& node, Size size);
    /// The area that the children are arranged in, which a scrolling view makes as large as they need.
    virtual Size holdChildren(Node& /*node*/, Size size, Size /*needed*/) { return size; }
    virtual void childrenArranged(Node& /*node*/) {}

private:
    std::optional<Size> given_;
};

/// What a layout says about the size and place of one node, kept so that it can flow again.
struct LayoutBox {
    struct AxisRules {
        Length size;
        float minimum = 0;
        /// The most that a stretched, shared or automatic length may come to.
        float maximum = std::numeric_limits<float>::infinity();
        /// Of the anchor, from the parent's left or bottom.
        Length position;
        Length fromStart;
        Length fromEnd;
        /// Where its centre goes, as a share of the parent from the left or top.
        std::optional<float> at;
        float offset = 0;
        float scale = 1;
        /// Its own alignment across its parent's flow.
        std::optional<Align> self;
        /// It takes whatever room is free, unasked.
        bool greedy = false;
        /// Its children may be longer than itself.
        bool scrolls = false;

        float paddingStart = 0;
        float paddingEnd = 0;
        float gap = 0;
        std::optional<Align> align;
        float cell = 0;

        bool isPlaced() const { return position.isSet() || fromStart.isSet() || fromEnd.isSet() || at; }
        float padding() const { return paddingStart + paddingEnd; }
    };

    /// Reads the attributes of size and place. `parent` is null for the root.
    LayoutBox(const LayoutElement& element, Flow ownFlow, const LayoutBox* parent);

    /// Call it once the children are there, to take over what they need.
    void finish();
    /// Placed by itself, and so no part of its parent's flow.
    bool floats() const { return axes[kAxisX].isPlaced() || axes[kAxisY].isPlaced(); }
    Axis mainAxis() const { return flow == Flow::Row ? kAxisX : kAxisY; }
    bool isLinear() const { return flow == Flow::Row || flow == Flow::Column; }

    Weak<Node> node;
    std::string name;
    std::unique_ptr<BoxContent> content = std::make_unique<BoxContent>();
    std::array<AxisRules, 2> axes;
    Flow flow;
    Vec2 anchor;
    std::optional<float> grow;
    int columns = 0;
    bool collapses = false;
    /// It fills a free parent, and stretches across a flow.
    bool container = false;
    /// It stretches to a column's width.
    bool stretches = false;
    /// It stands at the left of a column, where other narrow things are centred.
    bool keepsLeft = false;
    /// It can give up width by breaking its text.
    bool wraps = false;
    bool growsAroundChildren = false;
    /// False where a widget puts its children in place itself.
    bool placesChildren = true;
    std::vector<LayoutBox> children;

    // What the last flow found and did.
    Weak<Node> holder;
    Size seenSize;
    bool seenVisible = true;
    std::optional<Vec2> givenPosition;
    std::optional<float> measuredWidth;
    /// The height that was measured, and the width that it is for.
    std::optional<Size> measuredHeight;
};

}  // namespace zorvy
