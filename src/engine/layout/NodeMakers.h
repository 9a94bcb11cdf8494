#pragma once

// Makes the node of each kind of element from that kind's own attributes.

#include "engine/layout/LayoutBox.h"

namespace zorvy {

/// How the element lines up its children.
Flow flowOf(const LayoutElement& element);
/// Also tells the box how such a node is measured and how it behaves in a flow. Throws a LayoutError.
Ref<Node> makeNode(const LayoutElement& element, LayoutBox& box, const LayoutBox* parent);

}  // namespace zorvy
