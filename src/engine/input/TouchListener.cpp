/*
 * Ties listeners to nodes through the node's `ListenerList`, whose reference keeps a listener
 * alive after `addTo` returns.
 */
#include "engine/input/TouchListener.h"

#include "engine/input/ListenerList.h"
#include "engine/scene/Node.h"

namespace zorvy {

TouchListener& TouchListener::addTo(Node& node) {
    Ref<TouchListener> listener = make<TouchListener>();
    listener->node_ = node;
    node.component<ListenerList>().listeners.push_back(listener);
    return *listener;
}

void TouchListener::remove() {
    if (Node* node = getNode()) std::erase(node->component<ListenerList>().listeners, this);
    node_ = nullptr;
}

// An `area` of its own replaces the box test entirely. Without one, a node with an empty box
// covers nothing.
bool TouchListener::covers(Vec2 point) const {
    if (area) return area(point);
    const Node* node = getNode();
    return node && !node->getLocalBox().empty() && node->getLocalBox().contains(node->convertToNodeSpace(point));
}

}  // namespace zorvy
