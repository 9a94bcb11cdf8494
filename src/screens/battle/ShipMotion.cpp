/*
 * Sets the position afresh at each step, as resting place plus drift and shake less recoil, so
 * that the offsets never pile up. `start` takes the resting place from wherever the target then
 * stands.
 */
#include "screens/battle/ShipMotion.h"

#include "base/Random.h"
#include "engine/scene/Node.h"

namespace zorvy {

namespace {

constexpr int kDriftRange = 3;
constexpr float kDriftTime = 2;

}  // namespace

void ShipMotion::shake() {
    // A hit during a shake does not restart its nine ticks.
    if (shakeTicks_ == 0) shakeTicks_ = SHAKEFRAME * kTicksPerShakeStep;
}

void ShipMotion::recoil(float distance, float seconds) {
    recoil_ = distance;
    recoilSpeed_ = distance / seconds;
}

void ShipMotion::start(Node& target) {
    rest_ = target.getPosition();
}

bool ShipMotion::step(Node& target, float dt) {
    recoil_ = std::max(0.f, recoil_ - recoilSpeed_ * dt);
    // The drift pauses during a shake or recoil, and later goes on from where it stopped.
    if (recoil_ == 0 && shakeTicks_ == 0) drift(dt);
    target.setPosition(rest_ + drift_ + nextShakeOffset() - Vec2{recoil_, 0});
    return false;
}

void ShipMotion::drift(float dt) {
    if (floatFrame_-- == 0) {
        floatFrame_ = FLOATFRAME;
        const auto anywhere = [] { return Random::get().integer(-kDriftRange, kDriftRange); };
        driftSpeed_ = (Vec2{anywhere(), anywhere()} - drift_) / kDriftTime;
    }
    // However slow the frames are, it never overshoots its goal.
    drift_ += driftSpeed_ * std::min(dt, kDriftTime / FLOATFRAME);
}

Vec2 ShipMotion::nextShakeOffset() {
    static constexpr std::array<Vec2, SHAKEFRAME> kLastToFirst{{{0, -1}, {1, 0}, {-1, 0}}};
    if (shakeTicks_ == 0) return {};
    // The first three ticks count 8, 7, 6 and give entry 2: a shift of 3 to the left.
    return kLastToFirst[--shakeTicks_ / kTicksPerShakeStep] * SHAKELENGTH;
}

}  // namespace zorvy
