/*
 * Builds looping and one-off animations out of actions that run on the node itself. The
 * there-and-back effects share a few helpers: `loop` decides between a count and for ever, `swing`
 * bobs, and the pulse helpers drive colour and opacity. Nothing here keeps a handle to a running
 * effect, so ending one stops all the node's actions, and its position, scale, colour or opacity
 * stays where it was unless a remover resets it.
 */
#include "ui/toolkit/CCTween.h"

#include "base/Random.h"
#include "engine/action/Actions.h"
#include "engine/particles/ParticleSystem.h"

namespace zorvy::CCTween {

namespace {

constexpr float kPulseTick = 0.016f;

// A count of 0 or less repeats for ever. `pulseTint` passes its `once` flag as the count, so true
// means one round and false endless ones.
void loop(Node& node, act::Step step, int times = 0) {
    node.runAction(times > 0 ? act::repeat(std::move(step), times) : act::repeatForever(std::move(step)));
}

void swing(Node& node, float time, Vec2 there, Vec2 back) {
    loop(node, act::sequence(act::moveBy(time, there), act::moveBy(time, back)));
}

void pulseTint(Node& node, Color dark, float time, bool once) {
    node.stopAllActions();
    // A round goes dark, holds for a fifth of `time` and rises to light grey, not white: 1.32
    // seconds when `time` is 0.6. `removeTint` is what brings white back.
    loop(node, act::sequence(act::tintTo(time, dark), act::delay(.2f * time), act::tintTo(time, {200, 200, 200})),
         once);
}

void pulseOpacity(Node& node, float step, float max, float min, float scale, int longestRest) {
    // It goes on from the opacity that the node has, as a share of the scale, so that glows given random opacities
    // pulse out of step.
    const float start = scale > 0 ? static_cast<float>(node.getOpacity()) / scale : max;
    // `level`, `step` and `rest` live in the closure and carry over from tick to tick. With the
    // defaults of `opacityLoop`, going from .3 to 1 by .02 takes about 35 ticks, or .56 seconds.
    auto advance = [=, &node, level = start, rest = 0]() mutable {
        // A rest of 3 skips three ticks, during which the opacity stays at the minimum.
        if (rest > 0 && rest--) return;
        level += step;
        if (level < min) {
            // Taking the absolute value fixes the direction whatever sign `step` had, so a
            // negative step from the caller also works.
            step = std::abs(step);
            if (longestRest > 0) rest = Random::get().integer(0, longestRest - 1);
        } else if (level > max) {
            step = -std::abs(step);
        }
        // Brings an overshoot, or a starting opacity outside the range, back to the nearer bound.
        level = std::max(min, std::min(level, max));
        node.setOpacity(static_cast<int>(level * scale));
    };
    loop(node, act::after(kPulseTick, std::move(advance)));
}

}  // namespace

void remove(Node& node) {
    node.stopAllActions();
}

void FormOutToIn(Node& node, float time, float delay) {
    node.setOpacity(0);
    node.runAction(act::sequence(act::delay(delay), act::fadeIn(time)));
}

void FaceIn(Node& node, float duration) {
    // Shown first, because a node hidden by `FaceOut` would otherwise fade in unseen.
    node.runAction(act::sequence(act::show(), act::fadeIn(duration)));
}

void FaceOut(Node& node, float duration) {
    node.runAction(act::sequence(act::fadeOut(duration), act::hide()));
}

void CCShadeBlink(Node& node, float duration, int times) {
    loop(node, act::sequence(act::fadeIn(duration), act::fadeOut(duration)), times);
}

void fadeLoop(Node& node, float time) {
    CCShadeBlink(node, time);
}

void fadeToLoop(Node& node, int from, int to, float time) {
    // Starts at `from`, so that the first round looks like the later ones.
    node.setOpacity(from);
    loop(node, act::sequence(act::fadeTo(time, to), act::fadeTo(time, from)));
}

void opacityLoop(Node& node, float step, float max, float min, float scale) {
    pulseOpacity(node, step, max, min, scale, 0);
}

void opacityLoopEx(Node& node, float step, float max, int pendingMax, float min) {
    pulseOpacity(node, step, max, min, 255, pendingMax);
}

void CCScaleTo(Node& node, float x, float y, float time, int times) {
    // The way back goes to scale 1 on both axes, whatever scale the node had before.
    loop(node, act::sequence(act::scaleTo(time, x, y), act::scaleTo(time, 1)), times);
}

void rotationLoop(Node& node, float time, bool clockwise, float degrees) {
    loop(node, act::rotateBy(time, clockwise ? degrees : -degrees));
}

void removeScale(Node& node) {
    node.stopAllActions();
    node.setScale(1);
}

void SlowMove(Node& node, float time) {
    swing(node, time, {0, 10}, {0, -10});
}

void SlowMoveLand(Node& node, float time) {
    swing(node, time, {0, 1}, {0, -1});
}

void SlowMoveX(Node& node, float time, float distance) {
    swing(node, time, {distance, 0}, {-distance, 0});
}

void MoveBy(Node& node, float time, Axis axis, float distance) {
    const Vec2 unit = axis == Axis::X ? Vec2{1, 0} : Vec2{0, 1};
    swing(node, time, unit * -distance, unit * std::abs(distance));
}

void RandomBlink(Node& node, std::vector<Ref<ParticleSystem>> particles, int min, int max) {
    // Drawn once per call, so the rhythm stays fixed. With a period of 4 seconds and even odds,
    // the particles restart every 8 seconds on average.
    const auto period = static_cast<float>(Random::get().integer(min, max));
    // Weak references keep the endless action from holding the particle systems alive; those that
    // are gone are skipped.
    loop(node, act::after(period, [systems = std::vector<Weak<ParticleSystem>>(particles.begin(), particles.end())] {
             if (!Random::get().chance(.5f)) return;
             for (const Weak<ParticleSystem>& system : systems) {
                 if (system) system->resetSystem();
             }
         }));
}

void TintDisabled(Node& node, float time, bool once) {
    pulseTint(node, {90, 90, 90}, time, once);
}

void rageDisabled(Node& node, float time, bool once) {
    pulseTint(node, {108, 96, 130}, time, once);
}

void removeTint(Node& node, bool keepColour) {
    // Stops movement and fades along with the tint, as every action of the node ends.
    node.stopAllActions();
    if (!keepColour) node.setColor({255, 255, 255});
}

}  // namespace zorvy::CCTween
