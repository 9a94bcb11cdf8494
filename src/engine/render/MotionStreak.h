#pragma once

#include <deque>
#include <memory>
#include <string_view>

#include "engine/render/Blend.h"
#include "engine/scene/Node.h"

namespace zorvy {

class SpriteFrame;

/// A fading ribbon along the path that this node's position has taken in its parent.
class MotionStreak : public Node {
public:
    /// The ribbon is `stroke` wide, gains a point every `minSegment` of the way and keeps it for `fadeSeconds`.
    /// The picture's height runs along it; without a picture it is plain colour.
    MotionStreak(float fadeSeconds, float minSegment, float stroke, Color color, std::string_view picture = {});

    /// Forgets the path, as before a jump to another place.
    void reset() { points_.clear(); }
    void setBlend(Blend blend) { blend_ = blend; }

protected:
    void update(float dt) override;
    void draw(DrawList& list, const DrawState& state) override;

private:
    struct Point {
        Vec2 position;
        float age = 0;
    };

    Vec2 getSide(std::size_t index) const;

    float fadeSeconds_;
    float minSegment_;
    float stroke_;
    std::shared_ptr<SpriteFrame> frame_;
    Blend blend_;
    /// The oldest first.
    std::deque<Point> points_;
};

}  // namespace zorvy
