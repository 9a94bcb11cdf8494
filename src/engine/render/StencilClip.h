#pragma once

#include "engine/scene/Node.h"

namespace zorvy {

/// Shows its children only where another node, the stencil, would draw; inverted, everywhere else.
class StencilClip : public Node {
public:
    StencilClip() = default;
    explicit StencilClip(Ref<Node> stencil) { setStencil(std::move(stencil)); }

    /// The stencil is placed in this node's space. One without a parent becomes a child that is not shown, so that
    /// its actions run; one that has a parent stays there.
    void setStencil(Ref<Node> stencil);
    Node* getStencil() const { return stencil_.get(); }
    /// Stencil pixels count when their alpha is above this (0 to 1). At 1, the default, whole quads count.
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    void setInverted(bool inverted) { inverted_ = inverted; }
    bool isInverted() const { return inverted_; }

protected:
    void drawTree(DrawList& list, const DrawState& state) override;

private:
    Ref<Node> stencil_;
    Ref<Node> hiddenParent_;
    float alphaThreshold_ = 1;
    bool inverted_ = false;
};

}  // namespace zorvy
