#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/input/TouchListener.h"

namespace zorvy {

enum class CallbackKind;

/// The node component that turns touches into clicks, on widgets and plain nodes alike. A click is a touch that begins
/// and ends inside the node's box; a drag of an enclosing scrolling view cancels it.
class Clickable : public Object {
public:
    /// `Ended` is a release inside the node, and `Cancelled` any other end.
    using TouchHandler = std::function<void(TouchPhase, const Touch&)>;

    /// Lets a widget follow its own touches.
    class Owner {
    public:
        virtual ~Owner() = default;
        virtual void pressChanged(bool /*pressed*/) {}
        /// Comes before the handlers of that phase.
        virtual void touched(TouchPhase /*phase*/, const Touch& /*touch*/) {}
        /// Comes after the handlers of a click.
        virtual void clicked() {}
    };

    /// From its first use on, the node takes the touches in its box, whether it has a handler or not.
    static Clickable& of(Node& node);

    /// Each replaces the handler before it.
    void setOnClick(std::function<void()> handler) { onClick_ = std::move(handler); }
    void setOnTouch(TouchHandler handler) { onTouch_ = std::move(handler); }
    /// Whether a click has any effect, as opposed to being merely kept from the nodes below.
    bool reacts() const { return onClick_ || onTouch_ || owner_ || declaredKind_; }
    /// Its own click sound; an empty name is silence.
    void setSound(std::string name) { sound_ = std::move(name); }
    /// While it is off, touches pass through to the nodes below.
    void setEnabled(bool enabled);
    bool isEnabled() const { return listener_->enabled; }
    /// For its area and its swallowing; the phase handlers are this class's own.
    TouchListener& getListener() const { return *listener_; }

    void setOwner(Owner& owner) { owner_ = &owner; }
    /// Has that kind of callback reported to `Input::declaredCallback`.
    void declare(CallbackKind kind, std::string layout);
    void report(CallbackKind kind, int code) const;

private:
    void attach(Node& node);
    void handle(TouchPhase phase, const Touch& touch);
    void click();
    void setPressed(bool pressed);

    Ref<TouchListener> listener_;
    Owner* owner_ = nullptr;
    std::function<void()> onClick_;
    TouchHandler onTouch_;
    std::optional<std::string> sound_;
    std::optional<CallbackKind> declaredKind_;
    std::string layout_;
    bool pressed_ = false;
};

/// Makes any node clickable, replacing its earlier handler.
void setOnClick(Node& node, std::function<void()> handler);
/// Tells the handler every phase of the touches that begin on any node, replacing its earlier one.
void setOnTouch(Node& node, Clickable::TouchHandler handler);
/// Switches any node's taking of touches on or off, and keeps its handlers.
void setTouchEnabled(Node& node, bool enabled);
void setClickSound(Node& node, std::string name);

}  // namespace zorvy
