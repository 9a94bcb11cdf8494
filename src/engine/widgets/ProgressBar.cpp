/*
 * Draws a track over the whole node and the bar over the filled part. getFilledBox turns
 * percentage and direction into a rectangle, and draw either stretches the bar into it or clips a
 * full-size bar to it.
 */
#include "engine/widgets/ProgressBar.h"

#include "engine/render/DrawList.h"
#include "engine/render/SpriteFrame.h"
#include "engine/widgets/Pictures.h"

namespace zorvy {

ProgressBar::ProgressBar(std::string_view bar, std::string_view track)
    : bar_(frameNamed(bar)), track_(frameNamed(track)) {
    setAnchorPoint({0.5, 0.5});
    // Later changes of picture leave the size alone.
    if (bar_) setContentSize(bar_->getSize());
}

void ProgressBar::setPicture(std::string_view bar) {
    bar_ = frameNamed(bar);
}

void ProgressBar::setTrack(std::string_view track) {
    track_ = frameNamed(track);
}

Rect ProgressBar::getFilledBox() const {
    const Size size = getContentSize();
    const Size filled = size * (percent_ / 100);
    // The y axis points up, so Down starts at the top edge. At 25 percent a bar 240 wide that
    // fills to the left covers x from 180 to 240.
    switch (direction_) {
        case Direction::Right: return {0, 0, filled.width, size.height};
        case Direction::Left: return {size.width - filled.width, 0, filled.width, size.height};
        case Direction::Up: return {0, 0, size.width, filled.height};
        case Direction::Down: return {0, size.height - filled.height, size.width, filled.height};
    }
    return {};
}

void ProgressBar::draw(DrawList& list, const DrawState& state) {
    drawStretched(list, track_.get(), getLocalBox(), state);
    const Rect filled = getFilledBox();
    if (!bar_ || filled.empty()) return;
    // A nine-slice keeps its rounded ends for as long as there is room for them; otherwise the whole bar is cut off.
    const bool sideways = direction_ == Direction::Right || direction_ == Direction::Left;
    if (bar_->getSlice() && sideways && filled.width >= filled.height) {
        return drawStretched(list, bar_.get(), filled, state);
    }
    // Drawn at full size under the clip, so the picture does not shrink as the percentage falls.
    list.pushClip(state.transform.apply(filled));
    drawStretched(list, bar_.get(), getLocalBox(), state);
    list.popClip();
}

}  // namespace zorvy
