// The actions that change a node over a duration.

#include "base/Log.h"
#include "engine/action/Actions.h"
#include "engine/action/Mix.h"
#include "engine/render/Sprite.h"

namespace zorvy::act {

namespace {

/// Sums of frame times fall short of round durations by rounding; without this, they would take a frame more.
constexpr double kTimeSlack = 1e-5;

// The starting values are read in the first `advance` after a rewind, not when the action is made,
// so a step that comes late in a sequence starts from where the earlier ones left the node.
class Tween : public TimedAction {
public:
    using Apply = std::function<void(float progress)>;
    /// Reads the node's starting values and gives the function that changes it.
    using Begin = std::function<Apply(Node&)>;

    // Zero, negative and NaN durations all become 0, and such a tween ends in its first `advance`.
    Tween(float seconds, Begin begin) : duration_(seconds > 0 ? seconds : 0), begin_(std::move(begin)) {}

    void setEase(Ease ease) override { ease_ = ease; }
    void rewind() override { begun_ = false; }

    std::optional<float> advance(const Pass& pass, float dt) override {
        if (!std::exchange(begun_, true)) {
            elapsed_ = 0;
            apply_ = begin_ ? begin_(pass.node) : nullptr;
        }
        elapsed_ += dt;
        const bool ended = elapsed_ + kTimeSlack >= duration_;
        // The end gets exactly 1, whatever the ease gives, so the node lands on its target.
        // Testing `ended` first also keeps a duration of 0 out of the division.
        if (apply_) apply_(ended ? 1 : applyEase(ease_, static_cast<float>(elapsed_ / duration_)));
        if (!ended) return std::nullopt;
        // With a duration of 0.5, 0.48 elapsed and a frame of 0.05, 0.03 is left for the next
        // step. The maximum matters when the slack ended the tween a little early, as the
        // difference is then negative.
        return static_cast<float>(std::max(0.0, elapsed_ - duration_));
    }

private:
    double duration_;
    double elapsed_ = 0;
    bool begun_ = false;
    Ease ease_ = Ease::Linear;
    Begin begin_;
    Apply apply_;
};

/// Counts a node's moves to a fixed place. Were they added up like the others, each would correct the same distance
/// again, and a stream of them would swing the node ever wider.
struct Destinations : Object {
    // The number of the newest such move; an older one sees that its own number differs.
    unsigned latest = 0;
};

using Path = std::function<Vec2(Vec2 start, float progress)>;

/// Follows the path, and keeps whatever else moves the node meanwhile.
Tween::Apply follow(Node& node, const Path& path) {
    // Whatever the position has changed by since the last write is someone else's doing and goes
    // into `drift`. If the path wrote (10, 0) and the node now stands at (10, 5), (0, 5) is added
    // to this and later points.
    return [&node, path, start = node.getPosition(), written = node.getPosition(), drift = Vec2()](float t) mutable {
        drift += node.getPosition() - written;
        written = path(start, t) + drift;
        node.setPosition(written);
    };
}

// Several of these may run at once: each takes the others' changes for drift, so the offsets add
// up.
Step relativeMove(float seconds, Path path) {
    return make<Tween>(seconds, [path = std::move(path)](Node& node) { return follow(node, path); });
}

Step absoluteMove(float seconds, Path path) {
    return make<Tween>(seconds, [path = std::move(path)](Node& node) {
        Destinations& moves = node.component<Destinations>();
        // The number is taken when the move begins, so the move that began last wins, not the one
        // made last.
        return [&moves, number = ++moves.latest, apply = follow(node, path)](float t) {
            // An overtaken move leaves the node alone but still runs out its time, so what follows
            // it is not brought forward.
            if (moves.latest == number) apply(t);
        };
    });
}

// De Casteljau's construction: the three sides are mixed first, then the two results, then those
// with each other.
Vec2 bezier(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, float t) {
    const Vec2 middle = mix(control1, control2, t);
    return mix(mix(mix(start, control1, t), middle, t), mix(middle, mix(control2, end, t), t), t);
}

Tween::Apply scaling(Node& node, Vec2 to) {
    return [&node, from = Vec2(node.getScaleX(), node.getScaleY()), to](float t) {
        node.setScaleX(mix(from.x, to.x, t));
        node.setScaleY(mix(from.y, to.y, t));
    };
}

Tween::Apply turning(Node& node, float to) {
    // The angles are mixed as plain numbers, not along the shorter way: from 350 to 10 turns back
    // through 340 degrees.
    return [&node, from = node.getRotation(), to](float t) { node.setRotation(mix(from, to, t)); };
}

}  // namespace

Step delay(float seconds) {
    // Without a `Begin` there is nothing to apply, and the tween only uses up time.
    return make<Tween>(seconds, nullptr);
}

Step tween(float seconds, std::function<void(float)> apply) {
    return make<Tween>(seconds, [apply = std::move(apply)](Node&) { return apply; });
}

Step moveTo(float seconds, Vec2 position) {
    return absoluteMove(seconds, [=](Vec2 start, float t) { return mix(start, position, t); });
}

Step moveBy(float seconds, Vec2 offset) {
    return relativeMove(seconds, [=](Vec2 start, float t) { return start + offset * t; });
}

Step curveTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return absoluteMove(seconds, [=](Vec2 start, float t) { return bezier(start, control1, control2, end, t); });
}

Step scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Step scaleTo(float seconds, float x, float y) {
    return make<Tween>(seconds, [=](Node& node) { return scaling(node, {x, y}); });
}

Step rotateTo(float seconds, float degrees) {
    return make<Tween>(seconds, [=](Node& node) { return turning(node, degrees); });
}

Step rotateBy(float seconds, float degrees) {
    // The target is fixed when the turn begins, so running it again turns further. Unlike
    // `moveBy`, it overwrites other rotations made meanwhile.
    return make<Tween>(seconds, [=](Node& node) { return turning(node, node.getRotation() + degrees); });
}

Step fadeTo(float seconds, int opacity) {
    return make<Tween>(seconds, [to = static_cast<float>(opacity)](Node& node) {
        return [&node, from = static_cast<float>(node.getOpacity()), to](float t) {
            // A plain cast would cut the fraction off; 127.6 has to become 128.
            node.setOpacity(static_cast<int>(std::lround(mix(from, to, t))));
        };
    });
}

Step fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

Step fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Step tintTo(float seconds, Color color) {
    return make<Tween>(seconds, [=](Node& node) {
        return [&node, from = node.getColor(), color](float t) { node.setColor(mix(from, color, t)); };
    });
}

Step blink(float seconds, int times) {
    return make<Tween>(seconds, [=](Node& node) {
        return [&node, wasVisible = node.isVisible(), times](float t) {
            // Each round starts hidden and shows the node in its second half: with 2 rounds, 0.1
            // gives 0.2 and hides, 0.3 gives 0.6 and shows. At 1 the remainder would be 0 and hide
            // the node, so the former state is put back instead.
            node.setVisible(t == 1 ? wasVisible : std::fmod(t * static_cast<float>(times), 1.f) >= 0.5f);
        };
    });
}

Step animate(std::vector<std::string> pictures, float secondsEach) {
    const float count = static_cast<float>(pictures.size());
    return make<Tween>(secondsEach * count, [pictures = std::move(pictures), count](Node& node) -> Tween::Apply {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        if (!sprite) programmingError("\"{}\" shows no picture to animate", node.getName());
        // Null makes the tween wait out its time without changes. An empty list must not get
        // further, as the clamp below would have an upper bound of -1.
        if (!sprite || pictures.empty()) return nullptr;
        // The reference points into the closure that the tween keeps in `begin_`, which lives as
        // long as `apply_` does.
        return [sprite, &pictures, count](float t) {
            // With 4 pictures, 0.5 gives index 2, and 1 would give 4, which the clamp brings back
            // to 3.
            const std::string& picture = pictures[static_cast<std::size_t>(std::clamp(t * count, 0.f, count - 1))];
            if (picture != sprite->getPictureName()) sprite->setPicture(picture);
        };
    });
}

}  // namespace zorvy::act
