/*
 * Brackets a subtree's drawing between pushClip and popClip, and skips the whole subtree when its
 * box is out of view.
 */
#include "engine/render/ClipNode.h"

#include "engine/render/DrawList.h"

namespace zorvy {

void ClipNode::drawTree(DrawList& list, const DrawState& state) {
    if (!clipping_) return Node::drawTree(list, state);
    if (!list.isInView(state.transform, getLocalBox())) return;
    list.pushClip(state.transform.apply(getLocalBox()));
    Node::drawTree(list, state);
    list.popClip();
}

}  // namespace zorvy
