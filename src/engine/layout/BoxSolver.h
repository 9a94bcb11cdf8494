#pragma once

// Turns the rules of a tree of boxes into plain sizes and positions of their nodes. Widths are settled first, since
// the height of a text depends on its width.

#include "engine/layout/LayoutBox.h"

namespace zorvy {

/// The size of a root: what it states, with the window as its parent, or else what its content needs.
Size measureRoot(LayoutBox& root);
/// Sizes and places everything below the root, for a root of that size.
void arrangeRoot(LayoutBox& root, Size size);
/// Whether a node asks for other room than when it was last arranged.
bool hasChanged(const LayoutBox& box);

}  // namespace zorvy
