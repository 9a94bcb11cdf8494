#pragma once

// The drawing modes of the sample page that a layout has no element for.

namespace zorvy {

class Node;

/// Fills the empty stages of the layout "sample/Drawing".
void addExhibits(Node& page);

}  // namespace zorvy
