/*
 * Shows a fraction as a node's horizontal scale, either by an animated change or at once with a
 * blinking warning. Both ways share the node's actions, so starting a change stops whatever else
 * runs on it.
 */
#include "ui/toolkit/PropgressBarForHP.h"

#include "engine/action/Actions.h"
#include "ui/toolkit/CCTween.h"

namespace zorvy {

namespace {

constexpr float kEmptyingTime = .1f;
constexpr float kBlinkStep = .04f;

}  // namespace

PropgressBarForHP::PropgressBarForHP(Node& bar, Direction direction) : bar_(bar) {
    if (direction != Direction::R) return;
    bar.setAnchorPoint({1, .5});
    // Moving the anchor alone would shift the bar. One at x 100 and 200 wide goes to x 300 and
    // covers the same place.
    bar.setPositionX(bar.getPosition().x + bar.getContentSize().width);
}

void PropgressBarForHP::setPercentage(std::optional<float> from, float to, std::function<void()> done, float seconds) {
    if (!bar_) return;
    to = std::clamp(to, 0.f, 1.f);
    // Emptying takes this time whatever the caller asked for, even 0.
    if (to == 0) seconds = kEmptyingTime;
    const auto arrive = [reached = reached_, to, done = std::move(done)] {
        *reached = to;
        if (done) done();
    };
    bar_->stopAllActions();
    if (seconds <= 0) {
        bar_->setScaleX(to);
        return arrive();
    }
    bar_->setScaleX(std::clamp(from.value_or(*reached_), 0.f, 1.f));
    bar_->runAction(act::sequence(act::scaleTo(seconds, to, 1), act::call(arrive)));
}

void PropgressBarForHP::setPercent(float to) {
    if (!bar_) return;
    to = std::clamp(to, 0.f, 1.f);
    bar_->setScaleX(to);
    if (!warningLevel_) return;
    const bool low = to <= *warningLevel_;
    // Leaves a running blink alone instead of starting it over with each change.
    if (low && blinking_) return;
    blinking_ = low;
    bar_->stopAllActions();
    if (low) CCTween::opacityLoop(*bar_, kBlinkStep);
}

void PropgressBarForHP::setWarnning(std::optional<float> level) {
    warningLevel_ = level;
    if (level || !bar_) return;
    blinking_ = false;
    bar_->stopAllActions();
    // The blink may have been stopped while the bar was faint.
    bar_->setOpacity(255);
}

void PropgressBarForHP::stopAllActions() {
    if (bar_) bar_->stopAllActions();
}

void PropgressBarForHP::clear() {
    bar_ = nullptr;
}

}  // namespace zorvy
