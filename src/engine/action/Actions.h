#pragma once

// The actions, made by short functions:
//     node.runAction(act::sequence(act::delay(.2f), act::easeBackOut(act::scaleTo(.3f, 1)), act::call([this] {...})));
// Durations come first and are seconds of game time. A change starts from what the node has when its turn comes.

#include <functional>
#include <string>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"
#include "engine/action/TimedAction.h"

namespace zorvy::act {

using Step = Ref<TimedAction>;

// Putting together.

/// One after the other.
Step sequence(std::vector<Step> steps);
template <class... More>
Step sequence(Step first, More... more) {
    return sequence(std::vector<Step>{std::move(first), std::move(more)...});
}
/// All at once; it ends with the longest.
Step spawn(std::vector<Step> steps);
template <class... More>
Step spawn(Step first, More... more) {
    return spawn(std::vector<Step>{std::move(first), std::move(more)...});
}
Step repeat(Step step, int times);
Step repeatForever(Step step);
/// For `Node::stopActionByTag`; put it outermost.
Step tagged(int tag, Step step);

// Without a duration of their own.

/// The callback may stop or start actions and remove the node; the rest of a stopped action never runs.
Step call(std::function<void()> callback);
Step show();
Step hide();
Step place(Vec2 position);
Step removeSelf();

// Over time.

Step delay(float seconds);
/// Calls back after the delay.
Step after(float seconds, std::function<void()> callback);
/// Calls `apply` every frame with the progress, the last time with exactly 1.
Step tween(float seconds, std::function<void(float progress)> apply);

/// Moves that run at once on a node add up, except that a later `moveTo` or `curveTo` takes over from an earlier one.
Step moveTo(float seconds, Vec2 position);
Step moveBy(float seconds, Vec2 offset);
/// Along a cubic Bézier curve.
Step curveTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);

Step scaleTo(float seconds, float scale);
Step scaleTo(float seconds, float x, float y);
/// Through every angle between, not the shorter way round.
Step rotateTo(float seconds, float degrees);
Step rotateBy(float seconds, float degrees);

Step fadeTo(float seconds, int opacity);
/// From the node's present opacity to 255.
Step fadeIn(float seconds);
Step fadeOut(float seconds);
Step tintTo(float seconds, Color color);
/// Hides and shows the node that many times, and leaves it as it was.
Step blink(float seconds, int times);
/// Shows the pictures in turn on a sprite; the last one stays.
Step animate(std::vector<std::string> pictures, float secondsEach);

// Easing. On a sequence, spawn or repeat it shapes each of the steps.

Step ease(Ease curve, Step step);
Step easeCubicOut(Step step);
Step easeBackOut(Step step);

}  // namespace zorvy::act
