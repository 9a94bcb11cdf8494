#pragma once

// What the scene shows at this moment, as a script names it.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace zorvy::drive {

/// The node and those of its descendants that are neither hidden nor transparent, in the order of their drawing.
std::vector<Node*> shownNodes(Node& root);
std::vector<Node*> shownNodes();

/// Its box in the scene; for a node without a size, the box around what it holds.
Rect boxOf(Node& node);
/// The part of that box that the window and the clipping nodes above it leave; it may be empty.
Rect visibleBoxOf(Node& node);
bool isOnScreen(Node& node);
bool isWithin(const Node& node, const Node& ancestor);

/// The shown nodes that a path such as `ShopViewLogic/cell[3]/"购买"` names, the topmost first; see docs/testing.md.
/// They may be scrolled out of view.
std::vector<Node*> findNodes(std::string_view path);
/// The texts of the node and of its shown descendants.
std::vector<std::string> textsOf(Node& node);

/// The class of the open screen whose view this node is; empty for any other node.
std::string screenClassOf(const Node& node);
/// Whether a screen of that class is open, shown or covered.
bool isScreenOpen(std::string_view className);
/// The classes of the shown screens, from the bottom up and each once.
std::vector<std::string> shownScreens();
std::string describeScreens();
/// The class of the page or popup frame on top of the stack.
std::string topScreen();
/// The screens, named nodes and texts on the screen, a line each.
std::string describeTree(Node& root);

}  // namespace zorvy::drive
