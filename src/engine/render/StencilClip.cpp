#include "engine/render/StencilClip.h"

#include "engine/render/DrawList.h"

namespace zorvy {
namespace {

constexpr float kBelowEveryAlpha = -1;

}  // namespace

void StencilClip::setStencil(Ref<Node> stencil) {
    if (hiddenParent_) std::exchange(hiddenParent_, nullptr)->removeFromParent();
    stencil_ = std::move(stencil);
    if (!stencil_ || stencil_->getParent()) return;
    hiddenParent_ = add();
    hiddenParent_->setVisible(false);
    hiddenParent_->addChild(stencil_);
}

void StencilClip::drawTree(DrawList& list, const DrawState& state) {
    if (!stencil_) return Node::drawTree(list, state);
    list.beginMask(alphaThreshold_ < 1 ? alphaThreshold_ : kBelowEveryAlpha, inverted_);
    // Fading the clip must not change its shape, so the stencil inherits no opacity.
    stencil_->visit(list, {state.transform});
    list.endMask();
    Node::drawTree(list, state);
    list.popMask();
}

}  // namespace zorvy
