/*
 * Plays the keys of one property back onto its node: `apply` samples the value at a frame and
 * passes it to the matching setter. The keys stay sorted by frame, which the search in `sample`
 * relies on. Offsets go through `shift`, which keeps the track's share of the position apart from
 * what other code set.
 */
#include "engine/timeline/Track.h"

#include "engine/action/Mix.h"
#include "engine/render/Sprite.h"

namespace zorvy {

Track::Track(Node& node, Property property) : node_(node), property_(property) {}

Node* Track::getNode() const {
    return node_.get();
}

void Track::addKey(Key key) {
    // Goes behind keys of the same frame, so of duplicates the last one added is held from there
    // on.
    keys_.insert(std::ranges::upper_bound(keys_, key.frame, {}, &Key::frame), std::move(key));
}

void Track::apply(float frame, bool afresh) {
    Node* node = node_.get();
    if (!node || keys_.empty()) return;
    const Value value = sample(frame);
    if (!afresh && applied_ == value) return;
    set(*node, value, afresh);
    // Set after the call, as `shift` takes an empty `applied_` for the first run.
    applied_ = value;
}

Track::Value Track::sample(float frame) const {
    const auto next = std::ranges::upper_bound(keys_, static_cast<int>(frame), {}, &Key::frame);
    const auto held = next == keys_.begin() ? next : next - 1;
    // A picture's value is the number of its key.
    if (property_ == Property::Picture) return {static_cast<float>(held - keys_.begin())};
    if (next == held || next == keys_.end() || property_ == Property::Visible) return held->value;

    // Here `next` lies beyond the whole frame and `held` does not, so the divisor is at least 1.
    // Between keys at 10 and 20, frame 15 gives .5.
    const float progress = (frame - static_cast<float>(held->frame)) / static_cast<float>(next->frame - held->frame);
    const float share = applyEase(next->ease, progress);
    Value value;
    for (std::size_t i = 0; i < value.size(); ++i) value[i] = mix(held->value[i], next->value[i], share);
    return value;
}

void Track::set(Node& node, const Value& value, bool afresh) {
    // Rounds, and clamps before the cast, which is undefined for a float out of range.
    const auto byte = [&value](std::size_t i) {
        return static_cast<std::uint8_t>(std::clamp(value[i] + .5f, 0.f, 255.f));
    };
    const Vec2 pair{value[0], value[1]};
    switch (property_) {
        case Property::Position: return node.setPosition(pair);
        case Property::Offset: return shift(node, pair, afresh);
        case Property::Scale: node.setScaleX(pair.x); return node.setScaleY(pair.y);
        case Property::Rotation: return node.setRotation(value[0]);
        case Property::Skew: return node.setSkew(pair);
        case Property::Opacity: return node.setOpacity(byte(0));
        case Property::Color: return node.setColor({byte(0), byte(1), byte(2)});
        case Property::Visible: return node.setVisible(value[0] != 0);
        case Property::Picture:
            if (auto* sprite = dynamic_cast<Sprite*>(&node)) {
                sprite->setPicture(keys_[static_cast<std::size_t>(value[0])].picture);
            }
    }
}

void Track::shift(Node& node, Vec2 offset, bool afresh) {
    // A node that was moved while the track stood still has a new home; one that is moved during play, as by an action,
    // carries the offset along.
    if (!applied_ || (afresh && node.getPosition() != written_)) {
        home_ = node.getPosition();
    } else {
        // With home 100 and offset 20 the node is at 120; if an action moves it to 130, home
        // becomes 110.
        home_ += node.getPosition() - written_;
    }
    written_ = home_ + offset;
    node.setPosition(written_);
}

}  // namespace zorvy
