/*
 * Shows one picture chosen by the button's state, with the label and the icon as children.
 * `lookChanged` recolours the caption when the state changes, `drawTree` applies what concerns the
 * children too, the grey and the sinking, and `draw` picks and tints the picture alone. `arrange`
 * centres icon and caption as one group.
 */
#include "engine/widgets/Button.h"

#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "engine/text/Label.h"
#include "engine/text/TextLayout.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Pictures.h"

namespace zorvy {
namespace {

constexpr Color kPressedTint = Color::rgb(0xC8C8C8);
constexpr float kIconGap = 6;

std::shared_ptr<SpriteFrame> twinOf(std::string_view picture, std::string_view suffix) {
    if (picture.empty()) return nullptr;
    std::string name(picture);
    // Without ".png", `rfind` gives `npos` and the minimum turns that into the end: "ok.png"
    // becomes "ok_pressed.png", and "ok" becomes "ok_pressed".
    name.insert(std::min(name.rfind(".png"), name.size()), suffix);
    return TextureCache::get().exists(name) ? frameNamed(name) : nullptr;
}

}  // namespace

// The label has to exist before `setPictures`, which may set the size and so lead to `arrange`.
Button::Button(std::string_view picture, std::string_view caption) : label_(add<Label>(caption)) {
    label_->setName("txt");
    label_->setAlignment(TextAlign::Center);
    label_->setVerticalAlignment(VerticalAlign::Center);
    label_->setWrapping(false);
    label_->setShrinkToFit(true);
    setPictures(picture);
}

Button::~Button() = default;

void Button::setPictures(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    normal_ = frameNamed(normal);
    pressed_ = pressed.empty() ? twinOf(normal, "_pressed") : frameNamed(pressed);
    disabled_ = disabled.empty() ? twinOf(normal, "_disabled") : frameNamed(disabled);
    if (normal_ && getContentSize() == Size{}) setContentSize(normal_->getSize());
}

void Button::setSelectedPicture(std::string_view picture) {
    selectedFrame_ = frameNamed(picture);
}

void Button::setSelected(bool selected) {
    if (std::exchange(selected_, selected) != selected) lookChanged();
}

void Button::setCaption(std::string_view text) {
    label_->setString(text);
    // Without an icon the label's box does not depend on the caption, so there is nothing to lay
    // out again.
    if (icon_) arrange();
}

const std::string& Button::getCaption() const {
    return label_->getString();
}

void Button::setCaptionColors(std::optional<Color> selected, std::optional<Color> disabled) {
    selectedColor_ = selected;
    disabledColor_ = disabled;
    lookChanged();
}

void Button::setCaptionMargin(float margin) {
    margin_ = margin;
    arrange();
}

void Button::setIcon(std::string_view picture, float side) {
    if (icon_) icon_->removeFromParent();
    icon_ = add<ImageView>(picture, Size(side, side));
    icon_->setName("icon");
    arrange();
}

float Button::getCaptionWidth() const {
    // Kept per unit of font size, so that a new size needs no new measuring: 4 per unit is 80 at
    // size 20 and 120 at size 30.
    if (measuredCaption_ != getCaption()) {
        measuredCaption_ = getCaption();
        measuredWidthPerSize_ = measureText(measuredCaption_, kDefaultFontSize, label_->isBold()) / kDefaultFontSize;
    }
    return std::ceil(measuredWidthPerSize_ * label_->getFontSize());
}

float Button::getIconRoom() const {
    return icon_ ? icon_->getContentSize().width + (getCaption().empty() ? 0 : kIconGap) : 0;
}

Size Button::getPreferredSize() const {
    // A picture with a slice counts as zero both ways: the content alone gives the width, and the
    // height is 0.
    const Size picture = normal_ && !normal_->getSlice() ? normal_->getSize() : Size{};
    const float content = getIconRoom() + getCaptionWidth();
    return {std::max(picture.width, content > 0 ? content + 2 * margin_ : 0), picture.height};
}

void Button::arrange() {
    const Size size = getContentSize();
    const float iconRoom = getIconRoom();
    // The margin gives way before the caption shrinks.
    const float room = std::max(1.f, size.width - margin_ - iconRoom);
    // For width 200, margin 10, an icon of 30 with its gap of 6, and a caption of 60, the room is
    // 154 and the box 60. The label's centre is at 118 and the icon's at 67, so the group runs
    // from 52 to 148, with 52 free at each side.
    const float width = icon_ ? std::min(room, getCaptionWidth()) : room;
    const Size box(std::max(1.f, width), size.height);
    // With an icon this runs at each drawing, so an unchanged box is not set again.
    if (label_->getDimensions() != box) label_->setDimensions(box);
    label_->setPosition({(size.width + iconRoom) / 2, size.height / 2});
    if (icon_)
        icon_->setPosition({(size.width - iconRoom - width + icon_->getContentSize().width) / 2, size.height / 2});
}

void Button::lookChanged() {
    // A label colour other than the one the last look gave was set by code, and becomes the colour
    // to return to. While no look has given one, `lookColor_` is empty and differs from any
    // colour.
    if (lookColor_ != label_->getColor()) plainColor_ = label_->getColor();
    const bool showsSelected = selected_ && (isBright() || selectedFrame_);
    lookColor_ = showsSelected ? selectedColor_ : isBright() ? std::nullopt : disabledColor_;
    label_->setColor(lookColor_.value_or(plainColor_));
}

void Button::drawTree(DrawList& list, const DrawState& state) {
    // The caption may have been set on the label itself.
    if (icon_) arrange();
    DrawState look = state;
    // Grey stands in for a missing disabled picture; a selected picture that is showing stays in
    // colour.
    look.grey = state.grey || (!isBright() && !disabled_ && !(selected_ && selectedFrame_));
    if (isPressed() && sinksWhenPressed()) {
        // Moves the scaled button back over its middle: at width 100 and scale .96 the shift is 2,
        // and 50 * .96 + 2 is 50 again.
        const Vec2 shift = getContentSize().center() * (1 - pressedScale_);
        look.transform = state.transform * Transform{pressedScale_, 0, 0, pressedScale_, shift.x, shift.y};
    }
    Widget::drawTree(list, look);
}

void Button::draw(DrawList& list, const DrawState& state) {
    SpriteFrame* frame = normal_.get();
    DrawState look = state;
    if (selected_ && selectedFrame_) {
        frame = selectedFrame_.get();
    } else if (!isBright() && disabled_) {
        frame = disabled_.get();
    } else if (isPressed() && pressed_) {
        frame = pressed_.get();
    }
    // Also darkens a selected picture, which is shown in place of the pressed one. The tint is in
    // a local copy, so the caption keeps its colour.
    if (isPressed() && frame != pressed_.get()) look.color = state.color * kPressedTint;
    drawFitted(list, frame, getPictureBox(), look);
}

}  // namespace zorvy
