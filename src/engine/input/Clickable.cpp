/*
 * Turns the phases of one `TouchListener` into a pressed state, touch callbacks and clicks. The
 * listener's callbacks all lead to `handle`, which tells the owner, the handler and the declared
 * hook in turn, and goes on to `click` when the touch ended inside.
 */
#include "engine/input/Clickable.h"

#include "engine/input/Input.h"
#include "engine/scene/Node.h"

namespace zorvy {

// The listener is made on first use. Most other methods dereference it unchecked, so a `Clickable`
// must be obtained here.
Clickable& Clickable::of(Node& node) {
    Clickable& clickable = node.component<Clickable>();
    if (!clickable.listener_) clickable.attach(node);
    return clickable;
}

void Clickable::attach(Node& node) {
    listener_ = TouchListener::addTo(node);
    listener_->onBegan = [this](const Touch& touch) {
        handle(TouchPhase::Began, touch);
        return true;
    };
    listener_->onMoved = [this](const Touch& touch) { handle(TouchPhase::Moved, touch); };
    listener_->onEnded = [this](const Touch& touch) {
        // Another listener's handler may have switched this one off during the same release, so
        // `enabled` is asked again.
        const bool inside = listener_->enabled && listener_->covers(touch.location);
        handle(inside ? TouchPhase::Ended : TouchPhase::Cancelled, touch);
    };
    listener_->onCancelled = [this](const Touch& touch) { handle(TouchPhase::Cancelled, touch); };
}

void Clickable::setEnabled(bool enabled) {
    listener_->enabled = enabled;
    // The pressed look goes at once; a touch still held is cancelled when `Input` next sees it
    // move or end.
    if (!enabled) setPressed(false);
}

void Clickable::declare(CallbackKind kind, std::string layout) {
    declaredKind_ = kind;
    layout_ = std::move(layout);
}

void Clickable::report(CallbackKind kind, int code) const {
    Node* node = listener_->getNode();
    const auto& hook = Input::get().declaredCallback;
    if (declaredKind_ == kind && node && hook) hook({*node, layout_, kind, code});
}

void Clickable::handle(TouchPhase phase, const Touch& touch) {
    const bool down = phase == TouchPhase::Began || phase == TouchPhase::Moved;
    // The pressed state follows the finger out of the area and back in, and any end clears it.
    setPressed(down && listener_->covers(touch.location));
    if (owner_) owner_->touched(phase, touch);
    // A copy is called, because the handler may replace itself.
    if (const TouchHandler handler = onTouch_) handler(phase, touch);
    report(CallbackKind::Touch, static_cast<int>(phase));
    if (phase == TouchPhase::Ended) click();
}

void Clickable::click() {
    const Input& input = Input::get();
    // An unset sound means the default and an empty one silence. A node with only a touch handler
    // or a declared callback clicks without sound.
    const bool audible = (onClick_ || owner_) && !(sound_ && sound_->empty());
    if (audible && input.playClickSound) input.playClickSound(sound_.value_or(input.defaultClickSound));
    if (const std::function<void()> handler = onClick_) handler();
    report(CallbackKind::Click, 0);
    if (owner_) owner_->clicked();
}

void Clickable::setPressed(bool pressed) {
    // The owner hears only changes, not every move.
    if (std::exchange(pressed_, pressed) != pressed && owner_) owner_->pressChanged(pressed);
}

void setOnClick(Node& node, std::function<void()> handler) {
    Clickable::of(node).setOnClick(std::move(handler));
}

void setOnTouch(Node& node, Clickable::TouchHandler handler) {
    Clickable::of(node).setOnTouch(std::move(handler));
}

void setTouchEnabled(Node& node, bool enabled) {
    Clickable::of(node).setEnabled(enabled);
}

void setClickSound(Node& node, std::string name) {
    Clickable::of(node).setSound(std::move(name));
}

}  // namespace zorvy
