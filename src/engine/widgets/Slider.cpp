/*
 * Places a knob along a progress bar and turns touches into a percentage. The bar holds the value:
 * touched and setPercent write it there, and arrange then moves the knob to match.
 */
#include "engine/widgets/Slider.h"

#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/ProgressBar.h"

namespace zorvy {
namespace {

constexpr Size kUsualSize{240, 44};
constexpr float kBarHeight = 16;

}  // namespace

Slider::Slider(std::string_view bar, std::string_view track, std::string_view knob)
    : bar_(add<ProgressBar>(bar, track)), knob_(add<Sprite>(knob)) {
    getClickable().getListener().exclusive = true;
    getClickable().setSound("");
    setContentSize(kUsualSize);
}

void Slider::setPercent(float percent) {
    bar_->setPercent(percent);
    arrange();
}

float Slider::getPercent() const {
    return bar_->getPercent();
}

void Slider::arrange() {
    const Size size = getContentSize();
    // Narrower by one knob, so the knob stays inside at both ends. With 240 and a knob of 40 the
    // bar runs from 20 to 220, and 25 percent is at 70. At least 1, because touched divides by
    // this width.
    bar_->setContentSize({std::max(1.f, size.width - knob_->getContentSize().width), kBarHeight});
    bar_->setPosition(size.center());
    const Rect track = bar_->getBoundingBox();
    knob_->setPosition({track.x + track.width * getPercent() / 100, size.height / 2});
}

void Slider::touched(TouchPhase phase, const Touch& touch) {
    if (phase != TouchPhase::Began && phase != TouchPhase::Moved) return;
    const float before = getPercent();
    setPercent(100 * bar_->convertToNodeSpace(touch.location).x / bar_->getContentSize().width);
    // The bar has clamped the value, so dragging on past an end reports nothing more.
    if (getPercent() == before) return;
    if (const auto handler = onChanged) handler(getPercent());
    getClickable().report(CallbackKind::Event, 0);
}

}  // namespace zorvy
