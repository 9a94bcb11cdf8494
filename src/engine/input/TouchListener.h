#pragma once

#include <functional>

#include "base/Geometry.h"
#include "base/Object.h"

namespace zorvy {

class Node;

enum class TouchPhase { Began = 0, Moved = 1, Ended = 2, Cancelled = 3 };

/// A finger, or the mouse with its button down, in world coordinates.
struct Touch {
    Vec2 location;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return location - previous; }
};

/// Hears the touches that begin on a node while it is shown and not clipped away. The node drawn on top is asked first.
/// For plain taps, `setOnClick` in Clickable.h is all that is needed.
class TouchListener : public Object {
public:
    /// The new listener lives on the node until `remove` is called.
    static TouchListener& addTo(Node& node);
    /// A touch that it holds ends without another call.
    void remove();

    /// Null once it is removed.
    Node* getNode() const { return node_.get(); }
    /// Whether a point in the world lies in its area.
    bool covers(Vec2 point) const;

    /// True takes the touch, and only then do the other phases follow. Unset, it takes every touch in its area.
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    /// The touch was taken away: a scrolling view began to drag, or the node was hidden or removed.
    std::function<void(const Touch&)> onCancelled;
    /// Takes the notches turned, positive up and to the right; true when it used them.
    std::function<bool(Vec2)> onWheel;
    /// Tells whether a point in the world counts, without side effects. Unset, the area is the node's box.
    std::function<bool(Vec2)> area;
    /// An `area` for listeners that cover the whole window.
    static bool everywhere(Vec2) { return true; }

    bool enabled = true;
    /// Keeps a touch that it takes from the nodes below.
    bool swallows = true;
    /// Also hears what a descendant swallows, as a scrolling view must.
    bool watchesDescendants = false;
    /// Keeps its touches even from ancestors that watch, as something that is dragged itself must.
    bool exclusive = false;

private:
    Weak<Node> node_;
};

}  // namespace zorvy
