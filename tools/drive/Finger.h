#pragma once

// Touching the scene as a player would. Every touch goes through the engine's own hit-testing.

#include <optional>
#include <string_view>

#include "base/Geometry.h"
#include "base/Result.h"

namespace zorvy {
class Node;
}

namespace zorvy::drive {

class Rig;

/// Where a touch would reach that node now; nothing when it is covered, disabled or out of view.
std::optional<Vec2> tapPointOf(Node& node);
/// The topmost node of that path that can be tapped now, or null.
Node* findTappable(std::string_view path);

/// Waits until a node of that path can be tapped and has come to rest, scrolling it into view if need be.
Result<Vec2> reach(Rig& rig, std::string_view path);
/// Scrolls until a node of that path is in view, if there is a list that holds one.
void scrollTo(std::string_view path);

void tapAt(Rig& rig, Vec2 point, double heldSeconds = 0);
void drag(Rig& rig, Vec2 from, Vec2 to);

}  // namespace zorvy::drive
