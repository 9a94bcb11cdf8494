#pragma once

#include "base/Object.h"

namespace zorvy {

class Node;

/// Something that changes a node over time. It runs while the node is in the scene, hidden or not, and ends when the
/// node leaves it.
class Action : public Object {
public:
    /// Called by `Node::runAction`.
    virtual void start(Node& /*target*/) {}
    /// Advances by `dt` seconds of game time; true when the action is over.
    virtual bool step(Node& target, float dt) = 0;

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    /// Whether it was taken off its node. A callback may do that in the middle of a step.
    bool isStopped() const { return stopped_; }

private:
    friend class Node;
    int tag_ = -1;
    bool stopped_ = false;
};

}  // namespace zorvy
