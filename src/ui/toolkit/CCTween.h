#pragma once

// Ready-made animations of a node. Times are seconds; `times` 0 means for ever. `remove` ends any of them.

#include <vector>

#include "engine/scene/Node.h"

namespace zorvy {

class ParticleSystem;

namespace CCTween {

/// Stops every action of the node.
void remove(Node& node);

/// Transparent, and after the delay fading in.
void FormOutToIn(Node& node, float time = .2f, float delay = .2f);
void FaceIn(Node& node, float duration);
void FaceOut(Node& node, float duration);
void CCShadeBlink(Node& node, float duration = .4f, int times = 0);
void fadeLoop(Node& node, float time = .6f);
void fadeToLoop(Node& node, int from, int to, float time);
/// Throbs between two shares of `scale`, by `step` sixty times a second.
void opacityLoop(Node& node, float step = .02f, float max = 1, float min = .3f, float scale = 255);
/// The same, resting at the bottom for a random number of steps below `pendingMax`.
void opacityLoopEx(Node& node, float step = .02f, float max = 1, int pendingMax = 0, float min = 0);

/// To that scale and back to 1.
void CCScaleTo(Node& node, float x = .8f, float y = .8f, float time = .6f, int times = 0);
/// Ends it, as `remove` does, and puts the node back at its own size.
void removeScale(Node& node);
/// Turns for ever, by `degrees` every `time` seconds.
void rotationLoop(Node& node, float time = 1, bool clockwise = true, float degrees = 360);

// Bobbing there and back.
void SlowMove(Node& node, float time = 1);
void SlowMoveLand(Node& node, float time = 1);
void SlowMoveX(Node& node, float time = 1, float distance = 10);
enum class Axis { X, Y };
void MoveBy(Node& node, float time, Axis axis, float distance);

/// Every few seconds, with even odds, starts the particles again.
void RandomBlink(Node& node, std::vector<Ref<ParticleSystem>> particles, int min = 3, int max = 5);

// The dark pulse of a ship or a rage bar that is disabled. These stop the node's other actions.
void TintDisabled(Node& node, float time = .6f, bool once = false);
void rageDisabled(Node& node, float time = .4f, bool once = false);
/// Ends them, as `remove` does, and puts the node back in white unless it keeps the colour that it has.
void removeTint(Node& node, bool keepColour = false);

}  // namespace CCTween

}  // namespace zorvy
