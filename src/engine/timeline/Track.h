#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "base/Object.h"
#include "engine/action/Ease.h"

namespace zorvy {

class Node;

/// The keys of one property of one node. The first key's value holds before it, and the last one's after it.
class Track {
public:
    /// `Offset` is measured from wherever the layout or the code has put the node.
    enum class Property { Position, Offset, Scale, Rotation, Skew, Opacity, Color, Visible, Picture };
    /// As many numbers as the property has: x and y, or red, green and blue.
    using Value = std::array<float, 3>;

    struct Key {
        int frame = 0;
        Value value{};
        /// Shapes the way from the key before to this one. Visibility and pictures always change at once.
        Ease ease = Ease::Linear;
        std::string picture{};
    };

    Track(Node& node, Property property);

    /// Null once the node is gone.
    Node* getNode() const;
    Property getProperty() const { return property_; }
    const std::vector<Key>& getKeys() const { return keys_; }
    void addKey(Key key);

    /// Gives the node its value of that frame. Unless `afresh`, a value that has not changed since the last call is
    /// not set again, so code can have its way with the node between the track's animations.
    void apply(float frame, bool afresh);
    /// The value that it gives at that frame.
    Value sample(float frame) const;

private:
    void set(Node& node, const Value& value, bool afresh);
    void shift(Node& node, Vec2 offset, bool afresh);

    Weak<Node> node_;
    Property property_;
    std::vector<Key> keys_;
    std::optional<Value> applied_;
    /// For an offset track: where the node belongs, and where the track last left it.
    Vec2 home_;
    Vec2 written_;
};

}  // namespace zorvy
