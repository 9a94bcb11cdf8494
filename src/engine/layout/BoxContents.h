#pragma once

// How each kind of node is measured and sized by a layout.

#include "engine/layout/LayoutBox.h"

namespace zorvy {

/// A node with a usual size, whatever it shows.
class UsualSizeContent : public BoxContent {
public:
    explicit UsualSizeContent(Size size) : size_(size) {}
    Size naturalSize(Node&) override { return size_; }

private:
    Size size_;
};

/// A node that sizes itself, and is only placed.
class OwnSizeContent : public BoxContent {
public:
    Size naturalSize(Node& node) override { return node.getContentSize(); }
    void resize(Node&, Size) override {}
};

/// A sprite that is given a size, and whose picture's proportions supply a side that is not stated.
class PictureContent : public BoxContent {
public:
    Size naturalSize(Node& node) override;
    float heightFor(Node& node, float width) override;
    float widthFor(Node& node, float height) override;
};

class ButtonContent : public BoxContent {
public:
    Size naturalSize(Node& node) override;
};

/// A text, which goes on sizing itself along any axis where it gets just the room that it asks for.
class TextContent : public BoxContent {
public:
    Size naturalSize(Node& node) override;
    float heightFor(Node& node, float width) override;
    void resize(Node& node, Size size) override;

    bool fixedWidth = false;
    bool fixedHeight = false;

private:
    bool isSizedByCode(const Node& node) const;

    Size dimensions_;
    Size natural_;
    /// What the characters took up when `natural_` was measured.
    std::optional<Size> textSize_;
};

/// A scroll view, list or page view, whose children lie in its container.
class ScrollContent : public BoxContent {
public:
    explicit ScrollContent(Size statedInner) : statedInner_(statedInner) {}
    Size holdChildren(Node& node, Size size, Size needed) override;
    void childrenArranged(Node& node) override;

private:
    Size statedInner_;
    std::optional<Size> givenInner_;
};

}  // namespace zorvy
