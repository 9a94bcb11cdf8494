#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/widgets/Widget.h"

namespace zorvy {

class ImageView;
class Label;
class SpriteFrame;

/// A picture to tap, with a caption (the child "txt") that shrinks to fit and perhaps an icon (the child "icon").
class Button : public Widget {
public:
    /// As large as its picture.
    explicit Button(std::string_view picture = {}, std::string_view caption = {});
    ~Button() override;

    /// A picture left out is the normal one's "_pressed" or "_disabled" twin if it has one, and else the normal one
    /// darkened or grey. A button that has a size keeps it.
    void setPictures(std::string_view normal, std::string_view pressed = {}, std::string_view disabled = {});
    const std::shared_ptr<SpriteFrame>& getFrame() const { return normal_; }
    void setSelectedPicture(std::string_view picture);

    /// The look of the current tab or a ticked box. With a selected picture, it wins over the disabled look.
    virtual void setSelected(bool selected);
    bool isSelected() const { return selected_; }

    Label& getLabel() const { return *label_; }
    void setCaption(std::string_view text);
    const std::string& getCaption() const;
    /// For those two looks; a colour that code gives the label meanwhile is kept.
    void setCaptionColors(std::optional<Color> selected, std::optional<Color> disabled);
    /// The room that the caption leaves at each side.
    void setCaptionMargin(float margin);
    /// A square picture before the caption, or in the middle without one.
    void setIcon(std::string_view picture, float side);
    /// The size it shrinks to about its middle while it is held down; the game's buttons sink a little.
    void setPressedScale(float scale) { pressedScale_ = scale; }
    float getPressedScale() const { return pressedScale_; }

    /// The size that shows picture, icon and caption without shrinking.
    virtual Size getPreferredSize() const;

protected:
    void draw(DrawList& list, const DrawState& state) override;
    void drawTree(DrawList& list, const DrawState& state) override;
    void onSizeChanged() override { arrange(); }
    void lookChanged() override;

    virtual void arrange();
    virtual Rect getPictureBox() const { return getLocalBox(); }
    virtual bool sinksWhenPressed() const { return true; }
    float getCaptionWidth() const;

private:
    float getIconRoom() const;

    Ref<Label> label_;
    Ref<ImageView> icon_;
    std::shared_ptr<SpriteFrame> normal_;
    std::shared_ptr<SpriteFrame> pressed_;
    std::shared_ptr<SpriteFrame> disabled_;
    std::shared_ptr<SpriteFrame> selectedFrame_;
    std::optional<Color> selectedColor_;
    std::optional<Color> disabledColor_;
    /// The colour that the present look gave the caption, and the one that it had before.
    std::optional<Color> lookColor_;
    Color plainColor_;
    float margin_ = 0;
    float pressedScale_ = .96f;
    bool selected_ = false;

    mutable std::string measuredCaption_;
    mutable float measuredWidthPerSize_ = 0;
};

}  // namespace zorvy
