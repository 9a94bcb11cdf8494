/*
 * Holds a text's settings, lays it out and draws it. Setters that can change line breaks or sizes
 * run layOut(), which sets the content size too; those that change just the looks drop mesh_. The
 * next draw that finds the text in view makes a new mesh. The mesh refers to layout_, runs_ and
 * effects_, so a change to these has to drop it.
 */
#include "engine/text/TextNode.h"

#include "engine/render/DrawList.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextMesh.h"

namespace zorvy {
namespace {

constexpr float kShrinkStep = 0.05f;
constexpr int kMaxShrinkSteps = 10;
/// A line is higher than its ink, so it may be this share higher than its box.
constexpr float kSpareHeight = 0.1f;
/// Outline, shadow and tall glyphs may reach this far beyond the lines.
constexpr float kInkMargin = 8;

/// 0, 0.5 or 1 for the three values of either alignment.
template <class Align>
float shareOf(Align align) {
    return static_cast<float>(align) / 2;
}

}  // namespace

TextNode::TextNode() : layout_(std::make_unique<TextLayout>()) {
    setAnchorPoint({0.5, 0.5});
    setCascadeColor(false);
}

// Defined where TextLayout and TextMesh are complete, as std::unique_ptr needs for deleting them.
TextNode::~TextNode() = default;

void TextNode::setDimensions(Size dimensions) {
    dimensions_ = dimensions;
    layOut();
}

void TextNode::onSizeChanged() {
    // Without the flag, the size that layOut() sets would come back as fixed dimensions and start
    // another layout.
    if (!sizingItself_) setDimensions(getContentSize());
}

void TextNode::setWrapping(bool wrapping) {
    if (std::exchange(wrapping_, wrapping) != wrapping) layOut();
}

void TextNode::setShrinkToFit(bool shrink) {
    if (std::exchange(shrinkToFit_, shrink) != shrink) layOut();
}

void TextNode::setAlignment(TextAlign align) {
    align_ = align;
    // The lines stay as they are, but the mesh has the alignment built into its quads.
    mesh_.reset();
}

void TextNode::setVerticalAlignment(VerticalAlign align) {
    verticalAlign_ = align;
    mesh_.reset();
}

void TextNode::setLineSpacing(float spacing) {
    if (std::exchange(lineSpacing_, spacing) != spacing) layOut();
}

void TextNode::setLetterSpacing(float spacing) {
    if (std::exchange(letterSpacing_, spacing) != spacing) layOut();
}

void TextNode::setOutline(Color color, float width) {
    effects_.outlineColor = color;
    effects_.outlineWidth = width;
    mesh_.reset();
}

void TextNode::setShadow(Color color, Vec2 offset) {
    effects_.shadowColor = color;
    effects_.shadowOffset = offset;
    mesh_.reset();
}

void TextNode::setEffects(const TextEffects& effects) {
    effects_ = effects;
    mesh_.reset();
}

Size TextNode::getTextSize() const {
    return layout_->size;
}

int TextNode::getLineCount() const {
    return static_cast<int>(layout_->lines.size());
}

std::string TextNode::getPlainText() const {
    std::string text;
    for (const TextRun& run : runs_) text += run.text;
    return text;
}

void TextNode::layOut() {
    TextLayoutOptions options{wrapping_ ? dimensions_.width : 0, lineSpacing_, letterSpacing_};
    *layout_ = layOutText(runs_, options);
    // Tries 0.95, 0.9 and so on down to 0.5 with a full layout, since smaller text may wrap
    // elsewhere. The last try stays even if it overflows.
    for (int step = 1; shrinkToFit_ && step <= kMaxShrinkSteps && overflows(); ++step) {
        options.fontScale = 1 - step * kShrinkStep;
        *layout_ = layOutText(runs_, options);
    }
    mesh_.reset();

    sizingItself_ = true;
    setContentSize({dimensions_.width > 0 ? dimensions_.width : std::ceil(layout_->size.width),
                    dimensions_.height > 0 ? dimensions_.height : layout_->size.height});
    sizingItself_ = false;
}

bool TextNode::overflows() const {
    const Size text = layout_->size;
    // Two lines of 50 in all may exceed the box by 2.5, a tenth of one line.
    const float spare = getLineCount() > 0 ? kSpareHeight * text.height / getLineCount() : 0;
    // Rounding down forgives less than one unit of excess width.
    return (dimensions_.width > 0 && std::floor(text.width) > dimensions_.width) ||
           (dimensions_.height > 0 && text.height > dimensions_.height + spare);
}

Rect TextNode::getTextBox() const {
    const Size box = getContentSize();
    const Size text = layout_->size;
    // y counts from the bottom, so a vertical share of 0 puts all spare height below the text.
    // Text larger than its box can get a negative offset and stick out.
    return {(box.width - text.width) * shareOf(align_), (box.height - text.height) * (1 - shareOf(verticalAlign_)),
            text.width, text.height};
}

void TextNode::draw(DrawList& list, const DrawState& state) {
    if (layout_->characters.empty()) return;
    const Rect box = getTextBox();
    const Rect ink{box.x - kInkMargin, box.y - kInkMargin, box.width + 2 * kInkMargin, box.height + 2 * kInkMargin};
    if (!list.isInView(state.transform, ink)) return;
    if (!mesh_) mesh_ = std::make_unique<TextMesh>(*layout_, runs_, effects_, box, shareOf(align_));
    mesh_->draw(list, state);
}

}  // namespace zorvy
