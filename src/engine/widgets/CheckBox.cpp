/*
 * Flips the selected state in two steps: the end of a touch arms `flipPending_`, and `clicked`
 * flips only if it is still armed. `setSelected` disarms it, so a state set in between stands. The
 * layout methods hand over to `Button` while the caption is inside.
 */
#include "engine/widgets/CheckBox.h"

#include "engine/input/Input.h"
#include "engine/render/SpriteFrame.h"
#include "engine/text/Label.h"

namespace zorvy {
namespace {

constexpr float kCaptionGap = 4;
constexpr int kEventSelected = 0;
constexpr int kEventUnselected = 1;

}  // namespace

CheckBox::CheckBox(std::string_view offPicture, std::string_view onPicture, std::string_view caption)
    : Button(offPicture, caption) {
    setSelectedPicture(onPicture);
    setCaptionInside(false);
    // The base constructor knew only the picture's size; this makes room for the caption beside
    // it.
    setContentSize(getPreferredSize());
}

void CheckBox::setSelected(bool selected) {
    flipPending_ = false;
    Button::setSelected(selected);
}

void CheckBox::setCaptionInside(bool inside) {
    captionInside_ = inside;
    getLabel().setAnchorPoint({inside ? 0.5 : 0, 0.5});
    arrange();
}

Size CheckBox::getPreferredSize() const {
    if (captionInside_) return Button::getPreferredSize();
    const Size box = getFrame() ? getFrame()->getSize() : Size{};
    return {box.width + (getCaption().empty() ? 0 : kCaptionGap + getCaptionWidth()), box.height};
}

Rect CheckBox::getPictureBox() const {
    if (captionInside_ || !getFrame()) return getLocalBox();
    const Size picture = getFrame()->getSize();
    const float height = getContentSize().height;
    // Fits the picture to the height and keeps its proportions: 40 by 20 at height 30 becomes 60
    // wide, or less if the box is narrower. The 1 prevents a division by zero.
    return {0, 0, std::min(getContentSize().width, picture.width * height / std::max(1.f, picture.height)), height};
}

void CheckBox::arrange() {
    if (captionInside_) return Button::arrange();
    getLabel().setDimensions({});
    getLabel().setPosition({getPictureBox().width + kCaptionGap, getContentSize().height / 2});
}

void CheckBox::touched(TouchPhase phase, const Touch&) {
    flipPending_ = phase == TouchPhase::Ended;
}

void CheckBox::clicked() {
    if (!flipPending_) return;
    const bool selected = !isSelected();
    setSelected(selected);
    // Calls a copy, so the handler may replace `onChanged` while it runs.
    if (const auto handler = onChanged) handler(selected);
    getClickable().report(CallbackKind::Event, selected ? kEventSelected : kEventUnselected);
}

}  // namespace zorvy
