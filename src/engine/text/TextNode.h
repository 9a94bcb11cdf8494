#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/text/TextStyle.h"

namespace zorvy {

class TextMesh;
struct TextLayout;

/// What labels and rich texts share: a box, alignment and effects. Anchored at its centre, and measured at once.
///
/// A text sizes itself until it is given a size, with `setDimensions` or `setContentSize`; from then on it wraps
/// inside that box.
class TextNode : public Node {
public:
    ~TextNode() override;

    /// A width or height of 0 follows the text: {300, 0} wraps at 300 and grows, {0, 0} sizes itself again.
    void setDimensions(Size dimensions);
    Size getDimensions() const { return dimensions_; }
    bool isSelfSizing() const { return dimensions_ == Size{}; }
    /// Without wrapping, lines end only at line feeds, whatever the box.
    void setWrapping(bool wrapping);
    /// Makes the characters smaller, down to half their size, until the text fits its dimensions.
    void setShrinkToFit(bool shrink);

    /// Left and top at first.
    void setAlignment(TextAlign align);
    void setVerticalAlignment(VerticalAlign align);
    TextAlign getAlignment() const { return align_; }
    VerticalAlign getVerticalAlignment() const { return verticalAlign_; }
    /// Design units added between lines, and between characters.
    void setLineSpacing(float spacing);
    void setLetterSpacing(float spacing);

    void setOutline(Color color, float width = 1);
    void setShadow(Color color, Vec2 offset = {2, -2});
    void setEffects(const TextEffects& effects);
    const TextEffects& getEffects() const { return effects_; }

    /// The room that the characters take, which in a fixed box differs from the node's size.
    Size getTextSize() const;
    int getLineCount() const;
    /// All characters, without their styles.
    std::string getPlainText() const;
    const std::vector<TextRun>& getRuns() const { return runs_; }

protected:
    TextNode();

    void draw(DrawList& list, const DrawState& state) override;
    void onSizeChanged() override;
    /// Call after changing `runs_`.
    void layOut();

    std::vector<TextRun> runs_;

private:
    bool overflows() const;
    Rect getTextBox() const;

    Size dimensions_;
    float lineSpacing_ = 0;
    float letterSpacing_ = 0;
    TextAlign align_ = TextAlign::Left;
    VerticalAlign verticalAlign_ = VerticalAlign::Top;
    bool wrapping_ = true;
    bool shrinkToFit_ = false;
    bool sizingItself_ = false;
    TextEffects effects_;
    std::unique_ptr<TextLayout> layout_;
    std::unique_ptr<TextMesh> mesh_;
};

}  // namespace zorvy
