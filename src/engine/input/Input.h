#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Run.h"
#include "base/Signal.h"
#include "engine/input/TextClient.h"
#include "engine/input/TouchListener.h"

namespace zorvy {

enum class CallbackKind { Click, Touch, Event };

/// The report of a callback that a layout declares on a node.
struct DeclaredCallback {
    Node& sender;
    /// The name of the layout that the sender was loaded from.
    std::string_view layout;
    CallbackKind kind;
    /// The `TouchPhase` of a touch, or the widget's own code of an event.
    int code = 0;
};

/// Hands touches, wheel turns, keys and text to the nodes of the scene. It follows one touch at a time.
class Input : public Service<Input> {
public:
    Input();
    ~Input();

    // What the window, a test or the driver feeds in. Points are in design units from the bottom left.

    void touchBegan(Vec2 point);
    /// Ignored while no touch is down, so every mouse movement may be passed on.
    void touchMoved(Vec2 point);
    void touchEnded(Vec2 point);
    void touchCancelled();
    /// A touch that begins and ends at one point.
    void tap(Vec2 point);
    /// Notches, positive up and to the right.
    void wheelTurned(Vec2 point, Vec2 notches);
    void keyPressed(Key key);
    /// Typed or pasted text.
    void textEntered(std::string_view text);
    void textComposed(std::string_view text);

    /// The nodes that would hear a touch at this point, from the topmost to the one that swallows it.
    std::vector<Node*> receiversAt(Vec2 point) const;
    /// The node that would take a tap: the one that swallows it, or else the topmost that hears it. Null for none.
    Node* hitTest(Vec2 point) const;
    /// The same, as if nothing within `passedThrough` heard touches.
    Node* hitTest(Vec2 point, const Node& passedThrough) const;
    bool isTouching() const { return touch_.has_value(); }
    /// Turns the touch into this listener's drag, and cancels it for the listeners above and below it in the tree.
    void capture(const TouchListener& listener);

    /// Gives the keyboard to a node that is a `TextClient`, or to none. A touch elsewhere, the back key, and hiding or
    /// removing the node take it away.
    void setFocus(Node* node);
    Node* getFocus() const { return focus_.get(); }

    /// The back key, unless it only ended the editing of a text.
    Signal<> backPressed;
    /// The world box of the node that now takes text, or nothing; the window starts and stops its input method by it.
    Signal<std::optional<Rect>> textInputChanged;
    /// Every touch as it begins, whoever takes it.
    Signal<Vec2> touched;

    /// Plays the sound of a click: the node's own, or else `defaultClickSound`.
    std::function<void(const std::string&)> playClickSound;
    std::string defaultClickSound;
    std::function<void(const DeclaredCallback&)> declaredCallback;

private:
    using Listeners = std::vector<Ref<TouchListener>>;

    Listeners listenersAt(Vec2 point) const;
    void cancelWhere(const std::function<bool(const TouchListener&)>& condition);
    void cancelUnreachable();
    TextClient* focusedClient();

    std::optional<Touch> touch_;
    Listeners holders_;
    Weak<Node> focus_;
};

}  // namespace zorvy
