/*
 * Works out the box around a transformed rectangle and the inverse of a transform.
 */
#include "base/Geometry.h"

namespace zorvy {

Rect Transform::apply(const Rect& rect) const {
    // All four corners are needed, as a rotation or a flip can make any of them the outermost.
    const Vec2 p = apply(rect.origin());
    const Vec2 q = apply(Vec2{rect.right(), rect.y});
    const Vec2 r = apply(Vec2{rect.x, rect.top()});
    const Vec2 s = apply(Vec2{rect.right(), rect.top()});
    const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
    const auto [bottom, top] = std::minmax({p.y, q.y, r.y, s.y});
    return {left, bottom, right - left, top - bottom};
}

Transform Transform::inverse() const {
    constexpr float kFarAway = -1e9f;
    const float determinant = a * d - b * c;
    if (determinant == 0) return {0, 0, 0, 0, kFarAway, kFarAway};
    const float k = 1 / determinant;
    // The last two terms undo the translation. For a = d = 2 and tx = 10, k is 0.25, so the
    // inverse has a = 0.5 and tx = -5, and takes 30 back to 10.
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

}  // namespace zorvy
