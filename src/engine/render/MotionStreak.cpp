/*
 * Records the node's position as it moves and draws a strip of quads through the recorded points.
 * update ages, adds and drops points; draw only reads them, widening the path with getSide and
 * fading it by age.
 */
#include "engine/render/MotionStreak.h"

#include "engine/render/DrawList.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"

namespace zorvy {

MotionStreak::MotionStreak(float fadeSeconds, float minSegment, float stroke, Color color, std::string_view picture)
    : fadeSeconds_(fadeSeconds), minSegment_(std::max(minSegment, 0.f)), stroke_(stroke) {
    if (!picture.empty()) frame_ = TextureCache::get().getFrame(picture);
    setColor(color);
    setUpdating(true);
}

void MotionStreak::update(float dt) {
    // Ageing comes first, so a new point starts at age 0. Ages fall from front to back, so expired
    // points are all at the front.
    for (Point& point : points_) point.age += dt;
    if (points_.empty() || (getPosition() - points_.back().position).length() > minSegment_) {
        points_.push_back({getPosition()});
    }
    while (!points_.empty() && points_.front().age >= fadeSeconds_) points_.pop_front();
}

// Half the stroke, at right angles to the line between the neighbours, so that adjoining quads
// share their corners at a bend. An end point stands in for its missing neighbour.
Vec2 MotionStreak::getSide(std::size_t index) const {
    const Vec2 before = points_[index == 0 ? 0 : index - 1].position;
    const Vec2 after = points_[std::min(index + 1, points_.size() - 1)].position;
    const Vec2 along = after - before;
    return along == Vec2{} ? Vec2{} : Vec2{-along.y, along.x} * (stroke_ / 2 / along.length());
}

void MotionStreak::draw(DrawList& list, const DrawState& state) {
    if (points_.size() < 2) return;
    // The points are in the parent's coordinates, so the node's own transform is taken back out;
    // otherwise the whole trail would move along with the node.
    const Transform parentToWorld = state.transform * getTransform().inverse();
    const TextureRegion* region = frame_ ? &frame_->getRegion() : nullptr;

    const auto corner = [&](std::size_t index, float side) {
        const Point& point = points_[index];
        const float freshness = 1 - point.age / fadeSeconds_;
        return Corner{parentToWorld.apply(point.position + getSide(index) * side),
                      {(side + 1) / 2, static_cast<float>(index) / (points_.size() - 1)},
                      palette::white.withAlpha(static_cast<std::uint8_t>(255 * freshness))};
    };
    for (std::size_t i = 1; i < points_.size(); ++i) {
        list.addQuad(region, {corner(i - 1, -1), corner(i, -1), corner(i, 1), corner(i - 1, 1)},
                     {state.color, blend_, state.grey});
    }
}

}  // namespace zorvy
