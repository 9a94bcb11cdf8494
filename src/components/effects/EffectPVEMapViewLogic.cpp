/*
 * Opens the marker hidden, with its looping tweens already running on their own nodes. The
 * timeline itself waits, since the base is given no play mode; show reveals the marker and, a
 * moment later, plays the timeline from its start.
 */
#include "components/effects/EffectPVEMapViewLogic.h"

#include "engine/action/Actions.h"
#include "ui/toolkit/CCTween.h"

namespace zorvy {

namespace {
constexpr float kTurnTime = 8;
constexpr double kStartDelay = .2;
/// It stands larger than its layout, a little below and left of where it is opened.
constexpr float kScale = 1.5f;
constexpr Vec2 kShift{-20, -20};
}  // namespace

EffectPVEMapViewLogic::EffectPVEMapViewLogic() : EffectView("effect/frame_EffectPVEMap") {}

void EffectPVEMapViewLogic::onOpen() {
    EffectView::onOpen();
    startPending_ = false;
    setVisible(false);
    getView().setScale(kScale);
    getView().setPosition(getView().getPosition() + kShift);
    CCTween::fadeLoop(node("center_blue"), 1);
    node("center_0").runAction(act::repeatForever(act::sequence(act::scaleTo(1, .8f), act::scaleTo(1, 1.05f))));
    CCTween::rotationLoop(node("circle"), kTurnTime);
    CCTween::rotationLoop(node("circle_half_blue"), kTurnTime);
    CCTween::rotationLoop(node("circle_half_purple"), kTurnTime, false);
}

void EffectPVEMapViewLogic::show(bool playAnim) {
    setVisible(playAnim);
    // A start already under way is shared: a second show(true) within .2 s adds no timer. Hiding
    // leaves the flag alone, so the pending start also serves a show that follows at once.
    if (!playAnim || std::exchange(startPending_, true)) return;
    after(kStartDelay, [this] {
        startPending_ = false;
        replay();
    });
}

}  // namespace zorvy
