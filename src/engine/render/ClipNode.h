#pragma once

#include "engine/scene/Node.h"

namespace zorvy {

/// Shows its children only inside its own box; when it is turned, inside the upright box around that.
class ClipNode : public Node {
public:
    ClipNode() = default;
    explicit ClipNode(Size size) { setContentSize(size); }

    void setClipping(bool clipping) { clipping_ = clipping; }
    bool clipsChildren() const override { return clipping_; }

protected:
    void drawTree(DrawList& list, const DrawState& state) override;

private:
    bool clipping_ = true;
};

}  // namespace zorvy
