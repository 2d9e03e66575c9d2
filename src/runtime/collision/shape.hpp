#pragma once

#include <array>
#include <span>

#include "runtime/geometry.hpp"

namespace rt {

/// A convex figure in the world: a mask as it stands, or what a query asks about. Figures that only touch do not
/// overlap, so an actor flush against a wall is free of it.
class Shape {
public:
    explicit Shape(const Rect& rectangle) : bounds_(rectangle) {}
    explicit Shape(Vec2 point) : bounds_(Rect::between(point, point)) {}
    static Shape line(Vec2 from, Vec2 to);
    static Shape box(const Rect& local, const Transform& placement);
    static Shape ellipse(const Rect& local, const Transform& placement);

    const Rect& bounds() const { return bounds_; }
    bool overlaps(const Shape& other) const;

private:
    static constexpr std::size_t most_corners = 12;
    using Corners = std::array<Vec2, most_corners>;

    explicit Shape(std::span<const Vec2> corners);
    std::span<const Vec2> outline(Corners& scratch) const;

    Rect bounds_;
    std::size_t corner_count_ = 0;  ///< 0: the figure is `bounds_` itself.
    // Left unset for upright rectangles, which are nearly all there is, to keep them cheap to make.
    std::array<double, 2 * most_corners> coordinates_;
};

}  // namespace rt
