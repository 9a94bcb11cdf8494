/*
 * Tells a layout how large pictures, buttons, texts and scrolling views want to be, and passes the
 * resulting sizes to texts and scrolling views. The casts to a node's own type are mostly
 * unchecked, so each content must be given its own kind of node. Texts and scrolling views
 * remember what the layout last set, and a differing value means that code has taken over the
 * size.
 */
#include "engine/layout/BoxContents.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/text/TextNode.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/TableView.h"

namespace zorvy {
namespace {

bool isAbout(float a, float b) {
    return std::abs(a - b) < 0.01f;
}

// Measures by setting the dimensions for a moment and putting the old ones back.
Size measureWith(TextNode& text, Size dimensions) {
    const Size before = text.getDimensions();
    if (before == dimensions) return text.getContentSize();
    text.setDimensions(dimensions);
    const Size size = text.getContentSize();
    text.setDimensions(before);
    return size;
}

}  // namespace

Size PictureContent::naturalSize(Node& node) {
    const auto& frame = static_cast<Sprite&>(node).getFrame();
    return frame ? frame->getSize() : Size{};
}

// Keeps the proportions: a picture of 200 by 100 at width 50 gets height 25. One without a width
// counts as square.
float PictureContent::heightFor(Node& node, float width) {
    const Size picture = naturalSize(node);
    return picture.width > 0 ? width * picture.height / picture.width : width;
}

float PictureContent::widthFor(Node& node, float height) {
    const Size picture = naturalSize(node);
    return picture.height > 0 ? height * picture.width / picture.height : height;
}

Size ButtonContent::naturalSize(Node& node) {
    return static_cast<Button&>(node).getPreferredSize();
}

bool TextContent::isSizedByCode(const Node& node) const {
    return static_cast<const TextNode&>(node).getDimensions() != dimensions_;
}

Size TextContent::naturalSize(Node& node) {
    if (isSizedByCode(node)) return node.getContentSize();
    auto& text = static_cast<TextNode&>(node);
    // The natural size is kept until the text size changes, which saves measuring on each call.
    if (textSize_ != text.getTextSize()) {
        natural_ = measureWith(text, {});
        textSize_ = text.getTextSize();
    }
    return natural_;
}

float TextContent::heightFor(Node& node, float width) {
    const Size natural = naturalSize(node);
    // A width that does not squeeze the text leaves its height natural; only a narrower one needs
    // measuring.
    if (isSizedByCode(node) || width <= 0 || width > natural.width || isAbout(width, natural.width)) {
        return natural.height;
    }
    return measureWith(static_cast<TextNode&>(node), {width, 0}).height;
}

void TextContent::resize(Node& node, Size size) {
    if (isSizedByCode(node)) return;
    // A side that matches the text's own measure is passed as 0, which leaves it to the text. With
    // a natural size of 120 by 20, a box of 120 by 40 sets {0, 40}.
    const bool ownWidth = !fixedWidth && isAbout(size.width, naturalSize(node).width);
    const bool ownHeight = !fixedHeight && isAbout(size.height, heightFor(node, size.width));
    auto& text = static_cast<TextNode&>(node);
    dimensions_ = {ownWidth ? 0 : size.width, ownHeight ? 0 : size.height};
    if (text.getDimensions() != dimensions_) text.setDimensions(dimensions_);
    // Read back after setting, so that an adjustment by the node is not mistaken for a size set by
    // code.
    dimensions_ = text.getDimensions();
    textSize_ = text.getTextSize();
}

Size ScrollContent::holdChildren(Node& node, Size size, Size needed) {
    // A list takes the size its children need, while pages and tables offer their children the
    // view's own size.
    if (dynamic_cast<ListView*>(&node)) return needed;
    if (dynamic_cast<PageView*>(&node) || dynamic_cast<TableView*>(&node)) return size;
    auto& view = static_cast<ScrollView&>(node);
    // Content that code has sized is no longer the layout's to size. It is at least as large as the view either way.
    const auto covering = [&](Size inner) {
        // A view of 300 by 200 with content of 100 by 500 gives 300 by 500.
        return Size(std::max(inner.width, size.width), std::max(inner.height, size.height));
    };
    if (givenInner_ && view.getInnerSize() != covering(*givenInner_)) return view.getInnerSize();
    // A stated size of zero by zero counts as none, and the children's need is used.
    givenInner_ = statedInner_ == Size{} ? needed : statedInner_;
    if (view.getInnerSize() != covering(*givenInner_)) view.setInnerSize(*givenInner_);
    return view.getInnerSize();
}

void ScrollContent::childrenArranged(Node& node) {
    // A view in motion is left alone, since arranging it would interfere with the movement.
    if (auto* list = dynamic_cast<ListView*>(&node); list && !list->isMoving()) list->arrange();
    if (auto* pages = dynamic_cast<PageView*>(&node); pages && !pages->isMoving()) pages->arrange();
}

}  // namespace zorvy
