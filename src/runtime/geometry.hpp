#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

// Angles are degrees, counter-clockwise, 0 pointing right. y grows downward.
namespace rt {

struct Vec2 {
    double x = 0;
    double y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;
};

struct Rect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    static constexpr Rect sized(Vec2 corner, Vec2 size) {
        return {corner.x, corner.y, corner.x + size.x, corner.y + size.y};
    }
    static constexpr Rect centred(Vec2 centre, Vec2 size) { return sized(centre - size / 2, size); }
    static constexpr Rect between(Vec2 a, Vec2 b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }

    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
    constexpr Vec2 size() const { return {width(), height()}; }
    constexpr Vec2 corner() const { return {left, top}; }
    constexpr Vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    constexpr bool empty() const { return right <= left || bottom <= top; }
    constexpr Rect moved(Vec2 by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
    constexpr Rect grown(double by) const { return {left - by, top - by, right + by, bottom + by}; }
    /// The smallest rectangle that holds both.
    constexpr Rect joined(const Rect& other) const {
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
    /// What lies in both; empty if they do not overlap.
    constexpr Rect cut_to(const Rect& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }

    /// Borders included.
    constexpr bool contains(Vec2 point) const {
        return point.x >= left && point.x <= right && point.y >= top && point.y <= bottom;
    }
    /// Rectangles that only share an edge do not overlap.
    constexpr bool overlaps(const Rect& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    constexpr bool operator==(const Rect&) const = default;
};

constexpr double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

constexpr int sign(double value) {
    return static_cast<int>(value > 0) - static_cast<int>(value < 0);
}

constexpr double lerp(double from, double to, double share) {
    return from + (to - from) * share;
}

constexpr Vec2 lerp(Vec2 from, Vec2 to, double share) {
    return from + (to - from) * share;
}

/// Moves `value` by at most `amount` toward `target`.
constexpr double approach(double value, double target, double amount) {
    return value < target ? std::min(value + amount, target) : std::max(value - amount, target);
}

inline double length(Vec2 vector) {
    return std::sqrt(vector.x * vector.x + vector.y * vector.y);
}

inline double distance(Vec2 from, Vec2 to) {
    return length(to - from);
}

/// The same angle in [0, 360).
inline double wrap_degrees(double angle) {
    const double rest = std::fmod(angle, 360.0);
    return rest < 0 ? std::fmod(rest + 360, 360.0) : rest;
}

/// The shortest turn that takes `from` to `to`, in [-180, 180).
inline double angle_difference(double to, double from) {
    return wrap_degrees(to - from + 180) - 180;
}

/// In [0, 360); 0 for the zero vector.
inline double direction_of(Vec2 vector) {
    if (vector == Vec2{}) return 0;
    return wrap_degrees(std::atan2(-vector.y, vector.x) * 180 / std::numbers::pi);
}

inline double direction_between(Vec2 from, Vec2 to) {
    return direction_of(to - from);
}

/// The vector of that length and direction. Exact along the axes, so that "straight up" has no sideways part.
inline Vec2 polar(double length, double direction) {
    const auto snapped = [](double part) { return std::abs(part) < 1e-12 ? 0 : part; };
    return {length * snapped(std::cos(radians(direction))), -length * snapped(std::sin(radians(direction)))};
}

inline Vec2 rotated(Vec2 vector, double angle) {
    if (angle == 0) return vector;
    const Vec2 axis = polar(1, angle);
    return {vector.x * axis.x - vector.y * axis.y, vector.x * axis.y + vector.y * axis.x};
}

/// An affine map: where the two unit vectors and the origin of a local space end up.
struct Transform {
    Vec2 x_axis{1, 0};
    Vec2 y_axis{0, 1};
    Vec2 origin;

    /// Scales, then rotates, then moves to `at`.
    static Transform of(Vec2 at, double xscale, double yscale, double angle) {
        return {rotated({xscale, 0}, angle), rotated({0, yscale}, angle), at};
    }

    constexpr Vec2 turn(Vec2 vector) const { return x_axis * vector.x + y_axis * vector.y; }
    constexpr Vec2 operator()(Vec2 point) const { return origin + turn(point); }
    constexpr Transform operator*(const Transform& inner) const {
        return {turn(inner.x_axis), turn(inner.y_axis), (*this)(inner.origin)};
    }
};

}  // namespace rt
