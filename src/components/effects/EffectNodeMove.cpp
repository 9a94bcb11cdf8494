/*
 * Moves a cart by a tick action that runs on the cart itself. pending_ is the switch: above zero
 * it counts down a rest, and at zero each tick drives the run. When the countdown ends, reset
 * flips the direction and puts the cart at the start of that run; when the clock passes the run's
 * last value, drive sets the next rest.
 */
#include "components/effects/EffectNodeMove.h"

#include "base/Random.h"
#include "core/Config.h"
#include "engine/action/Actions.h"

namespace zorvy {
namespace {

constexpr float kOutwardStart = .475f;
constexpr float kShortestRest = 4;
constexpr float kLongestRest = 12;

/// Units a tick: fast when near and slow when far.
float speedAt(float t, bool outward) {
    // The three speeds are blended by a quadratic curve: t = 0 gives 37, t = .5 gives 9.25 + 2.5 +
    // .25 = 12, and t = 1 gives 1. On the way back t is mirrored, so the cart starts slowly and
    // speeds up.
    constexpr float kNear = 37;
    constexpr float kMidway = 5;
    constexpr float kFar = 1;
    if (!outward) t = 1 - t;
    return (1 - t) * (1 - t) * kNear + 2 * t * (1 - t) * kMidway + t * t * kFar;
}

}  // namespace

// There is at least one tick of waiting, so that reset places the cart before drive first moves
// it.
EffectNodeMove::EffectNodeMove(Node& cart, Node& load, End near, End far, int pending)
    : cart_(cart), load_(load), near_(near), far_(far), pending_(std::max(pending, 1)) {}

void EffectNodeMove::start() {
    if (!std::exchange(stopped_, false)) return;
    cart_->stopAllActions();
    cart_->runAction(act::repeatForever(act::after(1.f / Config::FPS, [self = Weak<EffectNodeMove>(this)] {
        if (self) self->tick();
    })));
}

void EffectNodeMove::stop(bool force) {
    stopped_ = true;
    if (force) halt();
}

void EffectNodeMove::halt() {
    cart_->stopAllActions();
    cart_->setVisible(false);
}

void EffectNodeMove::tick() {
    // The run comes before the stop check, so a stop without force takes effect in the rest that
    // follows.
    if (pending_ == 0) return drive();
    if (stopped_) return halt();
    if (--pending_ == 0) reset();
}

void EffectNodeMove::reset() {
    // The flag starts as false, so the first run goes outward.
    outward_ = !outward_;
    t_ = outward_ ? kOutwardStart : 0;
    load_->setVisible(!outward_);
    const End& from = outward_ ? near_ : far_;
    cart_->setVisible(true);
    cart_->setPosition(from.position);
    cart_->setScaleX(from.scalePercent.x / 100);
    cart_->setScaleY(from.scalePercent.y / 100);
    cart_->setOpacity(from.opacity);
}

void EffectNodeMove::drive() {
    const End& from = outward_ ? near_ : far_;
    const End& to = outward_ ? far_ : near_;
    const Vec2 way = to.position - from.position;
    const float distance = std::max(way.length(), 1.f);

    t_ += from.timing.step;
    if (t_ <= from.timing.last) {
        cart_->setPosition(cart_->getPosition() + way * (speedAt(t_, outward_) / distance));
    } else {
        pending_ = static_cast<int>(Random::get().real(kShortestRest, kLongestRest) * Config::FPS);
    }

    // The share of the way done: with 300 of 400 units left it is .25, and a scale going from 100
    // to 20 percent then stands at 80, or .8.
    const float covered = 1 - (to.position - cart_->getPosition()).length() / distance;
    const Vec2 scale = (from.scalePercent + (to.scalePercent - from.scalePercent) * covered) / 100;
    cart_->setScaleX(scale.x);
    cart_->setScaleY(scale.y);
    if (outward_ ? t_ > from.timing.fadeThreshold : t_ < from.timing.fadeThreshold) {
        cart_->setOpacity(cart_->getOpacity() + (outward_ ? -1 : 1) * from.timing.fadeAmount);
    }
}

}  // namespace zorvy
