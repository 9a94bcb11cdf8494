/*
 * Routes one touch at a time, plus the wheel, keys and text, to nodes of the scene. `touchBegan`
 * asks the listeners under the point from the topmost down, and those that accept become
 * `holders_`, which alone hear the later phases. Callbacks may hide nodes, remove listeners or
 * capture the touch, so the loops run over copies and check again before each call. Keys and text
 * go through `focusedClient` to the node with the focus.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/input/ListenerList.h"
#include "engine/scene/Director.h"

namespace zorvy {
namespace {

// A node is not its own ancestor, and a null node has none.
bool isAncestor(const Node* ancestor, const Node* node) {
    while (node && (node = node->getParent())) {
        if (node == ancestor) return true;
    }
    return false;
}

bool isReachable(const Node* node) {
    return node && node->isInScene() && node->isShown();
}

/// Walks the tree against its drawing order.
void collect(const Node& node, Vec2 point, std::vector<Ref<TouchListener>>& found) {
    // Hiding a node silences its whole subtree.
    if (!node.isVisible()) return;
    // Outside a clipping node's box both child loops are skipped, but its own listeners are still
    // asked, since their `area` may reach further.
    const bool clipped = node.clipsChildren() && !node.getLocalBox().contains(node.convertToNodeSpace(point));
    const std::vector<Node*>& children = node.getChildrenInDrawOrder();
    auto child = clipped ? children.rend() : children.rbegin();
    // Children with a z-order of zero or more come before the node's own listeners, and negative
    // ones after. Children at -1, 0 and 2 are asked as 2, 0, the node, -1.
    for (; child != children.rend() && (*child)->getZOrder() >= 0; ++child) collect(**child, point, found);
    if (const auto* list = node.findComponent<ListenerList>()) {
        for (auto listener = list->listeners.rbegin(); listener != list->listeners.rend(); ++listener) {
            if ((*listener)->enabled && (*listener)->covers(point)) found.push_back(*listener);
        }
    }
    for (; child != children.rend(); ++child) collect(**child, point, found);
}

/// Calls a copy, since a handler may replace itself.
void call(std::function<void(const Touch&)> handler, Touch touch) {
    if (handler) handler(touch);
}

/// Whether a listener hears a touch that `swallower`, above it, has taken.
bool overhears(const TouchListener& listener, const TouchListener& swallower) {
    const Node* node = listener.getNode();
    // The swallower's own node counts too, so a watching listener beside it on that node still
    // hears the touch.
    return listener.watchesDescendants && !swallower.exclusive &&
           (node == swallower.getNode() || isAncestor(node, swallower.getNode()));
}

}  // namespace

Input::Input() = default;
Input::~Input() = default;

Input::Listeners Input::listenersAt(Vec2 point) const {
    Listeners found;
    collect(Director::get().getScene(), point, found);
    return found;
}

void Input::touchBegan(Vec2 point) {
    // A touch that is still down gets its cancel before the new one replaces it.
    touchCancelled();
    // The old focus goes before any listener is asked, so a listener may set a new one in
    // `onBegan`.
    if (const Node* focus = getFocus(); focus && !focus->getWorldBox().contains(point)) setFocus(nullptr);
    const Touch touch{point, point, point};
    touch_ = touch;
    touched.emit(point);

    const TouchListener* swallower = nullptr;
    for (const Ref<TouchListener>& listener : listenersAt(point)) {
        // A handler may have cancelled the touch, which ends the round.
        if (!touch_) return;
        // The list was gathered beforehand, and an earlier handler may since have disabled this
        // listener or hidden its node.
        if (!listener->enabled || !isReachable(listener->getNode())) continue;
        if (swallower && !overhears(*listener, *swallower)) continue;
        // It holds the touch while it decides, so that it may capture it at once.
        holders_.push_back(listener);
        if (const auto onBegan = listener->onBegan; onBegan && !onBegan(touch)) {
            std::erase(holders_, listener);
        } else if (listener->swallows && !swallower) {
            // Only the first swallower counts; it decides what the listeners below may overhear.
            swallower = listener.get();
        }
    }
}

void Input::touchMoved(Vec2 point) {
    if (!touch_ || point == touch_->location) return;
    // `previous` becomes the old location, so moves from x = 0 to 3 and then 5 give a last delta
    // of 2.
    touch_->previous = std::exchange(touch_->location, point);
    cancelUnreachable();
    for (const Ref<TouchListener>& listener : Listeners(holders_)) {
        // A handler that captures or cancels the touch shortens `holders_`, and the listeners
        // dropped must not hear this move.
        if (std::ranges::count(holders_, listener) > 0) call(listener->onMoved, *touch_);
    }
}

void Input::touchEnded(Vec2 point) {
    // Holders first hear a move to the release point, if it differs from the last one.
    touchMoved(point);
    // The move may have returned early, or its handlers may have hidden a node, so reach is
    // checked again.
    cancelUnreachable();
    if (!touch_) return;
    // The touch is cleared before the callbacks, so a handler may begin a new one without
    // cancelling this one.
    const Touch touch = *std::exchange(touch_, std::nullopt);
    for (const Ref<TouchListener>& listener : std::exchange(holders_, {})) {
        if (listener->getNode()) call(listener->onEnded, touch);
    }
}

void Input::touchCancelled() {
    // `cancelWhere` does nothing without a touch, so the reset has to follow it.
    cancelWhere([](const TouchListener&) { return true; });
    touch_.reset();
}

void Input::tap(Vec2 point) {
    touchBegan(point);
    touchEnded(point);
}

// Other listeners on the same node, its ancestors and its descendants lose the touch; holders in
// separate branches keep it.
void Input::capture(const TouchListener& listener) {
    const Node* node = listener.getNode();
    cancelWhere([&](const TouchListener& other) {
        const Node* otherNode = other.getNode();
        return &other != &listener && (otherNode == node || isAncestor(node, otherNode) || isAncestor(otherNode, node));
    });
}

void Input::cancelUnreachable() {
    cancelWhere([](const TouchListener& listener) { return !listener.enabled || !isReachable(listener.getNode()); });
}

void Input::cancelWhere(const std::function<bool(const TouchListener&)>& condition) {
    if (!touch_) return;
    const Touch touch = *touch_;
    for (const Ref<TouchListener>& listener : Listeners(holders_)) {
        // The listener is erased before its callback, so a nested cancel cannot reach it twice.
        if (condition(*listener) && std::erase(holders_, listener) > 0 && listener->getNode()) {
            call(listener->onCancelled, touch);
        }
    }
}

void Input::wheelTurned(Vec2 point, Vec2 notches) {
    const TouchListener* swallower = nullptr;
    for (const Ref<TouchListener>& listener : listenersAt(point)) {
        const Node* node = listener->getNode();
        // Past the first swallower only its own node and ancestors are asked, so a view around a
        // button can still scroll. Unlike touches, this needs no `watchesDescendants`.
        if (swallower && node != swallower->getNode() && !isAncestor(node, swallower->getNode())) continue;
        if (const auto onWheel = listener->onWheel; onWheel && onWheel(notches)) return;
        if (listener->swallows && !swallower) swallower = listener.get();
    }
}

std::vector<Node*> Input::receiversAt(Vec2 point) const {
    std::vector<Node*> nodes;
    for (const Ref<TouchListener>& listener : listenersAt(point)) {
        // A node with several listeners here is listed once for each.
        nodes.push_back(listener->getNode());
        if (listener->swallows) break;
    }
    return nodes;
}

namespace {

/// Of the listeners at a point, from the topmost, the node that takes the tap.
Node* takerOf(const std::vector<Ref<TouchListener>>& listeners) {
    const auto swallower = std::ranges::find_if(listeners, [](const auto& listener) { return listener->swallows; });
    if (swallower != listeners.end()) return (*swallower)->getNode();
    return listeners.empty() ? nullptr : listeners.front()->getNode();
}

}  // namespace

Node* Input::hitTest(Vec2 point) const {
    return takerOf(listenersAt(point));
}

Node* Input::hitTest(Vec2 point, const Node& passedThrough) const {
    Listeners listeners = listenersAt(point);
    std::erase_if(listeners, [&](const Ref<TouchListener>& listener) {
        // The walk starts at the listener's own node, so `passedThrough` itself is left out as
        // well.
        for (const Node* node = listener->getNode(); node; node = node->getParent()) {
            if (node == &passedThrough) return true;
        }
        return false;
    });
    return takerOf(listeners);
}

void Input::setFocus(Node* node) {
    auto* client = dynamic_cast<TextClient*>(node);
    // A node that takes no text clears the focus, just as null does.
    if (!client) node = nullptr;
    Node* previous = getFocus();
    if (node == previous) return;
    focus_ = node;
    textInputChanged.emit(node ? std::optional(node->getWorldBox()) : std::nullopt);
    if (auto* previousClient = dynamic_cast<TextClient*>(previous)) previousClient->focusChanged(false);
    // The previous client's callback may have moved the focus on, so it is compared again.
    if (client && getFocus() == node) client->focusChanged(true);
}

TextClient* Input::focusedClient() {
    if (!isReachable(getFocus())) setFocus(nullptr);
    return dynamic_cast<TextClient*>(getFocus());
}

void Input::keyPressed(Key key) {
    TextClient* client = focusedClient();
    // Back first ends the editing, and is announced only when no client has the focus.
    if (key != Key::Back) {
        if (client) client->pressKey(key);
    } else if (client) {
        setFocus(nullptr);
    } else {
        backPressed.emit();
    }
}

void Input::textEntered(std::string_view text) {
    if (TextClient* client = focusedClient()) client->insertText(text);
}

void Input::textComposed(std::string_view text) {
    if (TextClient* client = focusedClient()) client->setComposition(text);
}

}  // namespace zorvy
