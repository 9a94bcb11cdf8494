#pragma once

#include "engine/render/Sprite.h"

namespace zorvy {

/// A still picture of a tree of nodes, which costs one quad and fades as a whole. Anchored at its bottom left corner.
class RenderTexture : public Sprite {
public:
    RenderTexture();

    /// Takes the picture of `node` as it is now. `area` is in the space of the node's parent, and becomes this node's
    /// position and size: added to that parent, the picture lies exactly over the node.
    void capture(Node& node, const Rect& area);
};

}  // namespace zorvy
