/*
 * Arranges a layout's boxes at the start, then compares sizes at the end of each frame and
 * arranges again when one differs. The other methods read root_, so start must fill it first.
 */
#include "engine/layout/LayoutFlow.h"

#include "engine/layout/BoxSolver.h"
#include "engine/scene/Director.h"

namespace zorvy {

void LayoutFlow::start(LayoutBox root) {
    root_.emplace(std::move(root));
    window_ = Director::get().getWinSize();
    root_->node->setContentSize(measureRoot(*root_));
    arrange();
    frames_ = Director::get().frameFinishing.connect([this] { followChanges(); });
}

void LayoutFlow::arrange() {
    if (!root_->node) return;
    arrangedSize_ = root_->node->getContentSize();
    arrangeRoot(*root_, arrangedSize_);
}

void LayoutFlow::followChanges() {
    const Node* node = root_->node.get();
    if (!node || !node->isInScene() || !node->isShown()) return;
    catchUp();
}

void LayoutFlow::catchUp() {
    Node* node = root_->node.get();
    if (!node) return;
    const Size window = Director::get().getWinSize();
    const bool windowChanged = std::exchange(window_, window) != window;
    if (windowChanged) {
        // A root sized relative to the window is resolved against the new size. On an axis in
        // points, or without a definite size, the node keeps what it has now, including a size
        // given since the start.
        const auto follow = [&](Axis axis) {
            const Length& size = root_->axes[axis].size;
            const bool relative = size.isDefinite() && size.unit != Length::Unit::Points;
            return relative ? size.resolve(axis, along(window, axis)) : along(node->getContentSize(), axis);
        };
        node->setContentSize({follow(kAxisX), follow(kAxisY)});
    }
    if (windowChanged || node->getContentSize() != arrangedSize_ || hasChanged(*root_)) arrange();
}

}  // namespace zorvy
