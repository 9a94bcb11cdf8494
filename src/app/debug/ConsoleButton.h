#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace zorvy {

/// Adds one of the debug console's small buttons, named by its caption.
Node& addConsoleButton(Node& parent, const std::string& caption, Vec2 position, std::function<void()> onClick);

}  // namespace zorvy
