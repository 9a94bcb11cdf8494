/*
 * Gives layout and drawing code small value types for its arithmetic, in floats. A transform moves
 * points directly, and moves rectangles by way of their corners. Transforms are combined by
 * multiplication, where the right one acts first. The angle helpers convert between degrees and
 * the radians that the standard trigonometric functions take.
 */
#pragma once

// Points, sizes and transforms in design units, with y pointing up.

#include <algorithm>
#include <cmath>

namespace zorvy {

// A point or an offset; nothing in the type tells the two apart.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    /// Takes any kind of number, so that `{index * 80, 0.5}` needs no casts.
    template <class X, class Y>
    requires std::is_arithmetic_v<X> && std::is_arithmetic_v<Y>
    constexpr Vec2(X newX, Y newY) : x(static_cast<float>(newX)), y(static_cast<float>(newY)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    // The divisor has to be non-zero for a finite result.
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    // Compares the floats exactly, so two results that differ by a rounding error are unequal.
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::hypot(x, y); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    template <class W, class H>
    requires std::is_arithmetic_v<W> && std::is_arithmetic_v<H>
    constexpr Size(W newWidth, H newHeight)
        : width(static_cast<float>(newWidth)), height(static_cast<float>(newHeight)) {}

    // Relative to the area's own lower left corner, unlike the centre of a `Rect`, which includes
    // its position.
    constexpr Vec2 center() const { return {width / 2, height / 2}; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;
};

// `x` and `y` are the lower left corner, since y points up. Sizes are stored as given: a negative
// one is not turned around, and makes the rectangle empty.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr Size size() const { return {width, height}; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    // All edges count as inside, so two rectangles that touch both contain the points they share,
    // and one of zero size still contains its origin.
    constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }
    // Sizes are cut off at 0 where the two do not meet. For x from 0 to 10 and from 20 to 25, the
    // width would be 10 - 20 = -10 and becomes 0, so `empty()` is true. The position then lies
    // outside at least one of them.
    constexpr Rect intersection(const Rect& other) const {
        const float left = std::max(x, other.x);
        const float bottom = std::max(y, other.y);
        return {left, bottom, std::max(0.f, std::min(right(), other.right()) - left),
                std::max(0.f, std::min(top(), other.top()) - bottom)};
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
    // The defaults are the identity, which leaves points where they are.
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    constexpr Vec2 apply(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The upright box around the transformed rectangle.
    Rect apply(const Rect& rect) const;
    /// First `inner`, then this.
    constexpr Transform operator*(const Transform& inner) const {
        // The order matters. Moving by 10 times scaling by 2 has a = 2 and tx = 10, and takes x =
        // 3 to 16; the other way round, tx is 20 and 3 goes to 26.
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    /// A transform that flattens everything has no inverse; it gives one that sends every point far away.
    Transform inverse() const;
};

constexpr float kPi = 3.14159265358979f;

constexpr float toRadians(float degrees) {
    return degrees * kPi / 180;
}

constexpr float toDegrees(float radians) {
    return radians * 180 / kPi;
}

}  // namespace zorvy
