/*
 * Decides whether two convex figures overlap by looking for a line that separates them. Every
 * figure keeps an upright bounding rectangle, and `overlaps` compares those first. Only when a
 * figure with corners of its own is involved are both turned into corner lists and projected onto
 * the normals of each other's edges. One axis on which the two shadows do not properly overlap
 * proves them apart.
 */
#include "runtime/collision/shape.hpp"

#include <limits>

namespace rt {
namespace {

// Starts inside out, so that the first corner projected sets both ends.
struct Interval {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
};

Interval project(std::span<const Vec2> corners, Vec2 axis) {
    Interval shadow;
    for (const Vec2 corner : corners) {
        const double along = corner.x * axis.x + corner.y * axis.y;
        shadow = {std::min(shadow.low, along), std::max(shadow.high, along)};
    }
    return shadow;
}

bool an_edge_separates(std::span<const Vec2> owner, std::span<const Vec2> other) {
    Vec2 previous = owner.back();
    for (const Vec2 corner : owner) {
        const Vec2 normal{previous.y - corner.y, corner.x - previous.x};
        previous = corner;
        // Corners that coincide give a zero normal, on which both shadows are [0, 0] and would
        // pass for separated. A point has four such edges, so the other figure's edges decide.
        if (normal == Vec2{}) continue;
        const Interval a = project(owner, normal);
        const Interval b = project(other, normal);
        if (a.high <= b.low || b.high <= a.low) return true;
    }
    return false;
}

std::array<Vec2, 4> corners_of(const Rect& box) {
    return {{{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}}};
}

}  // namespace

Shape::Shape(std::span<const Vec2> corners) : corner_count_(corners.size()) {
    const Interval across = project(corners, {1, 0});
    const Interval down = project(corners, {0, 1});
    bounds_ = {across.low, down.low, across.high, down.high};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        coordinates_[2 * i] = corners[i].x;
        coordinates_[2 * i + 1] = corners[i].y;
    }
}

Shape Shape::line(Vec2 from, Vec2 to) {
    return Shape(std::array{from, to});
}

Shape Shape::box(const Rect& local, const Transform& placement) {
    auto corners = corners_of(local);
    for (Vec2& corner : corners) corner = placement(corner);
    return Shape(corners);
}

Shape Shape::ellipse(const Rect& local, const Transform& placement) {
    Corners corners;
    for (std::size_t i = 0; i < most_corners; ++i) {
        const Vec2 spoke = polar(0.5, 360.0 * static_cast<double>(i) / most_corners);
        corners[i] = placement(local.centre() + Vec2{spoke.x * local.width(), spoke.y * local.height()});
    }
    return Shape(corners);
}

bool Shape::overlaps(const Shape& other) const {
    if (!bounds_.overlaps(other.bounds_)) return false;
    // Two upright rectangles are fully described by their bounds, so the test above was exact.
    if (corner_count_ == 0 && other.corner_count_ == 0) return true;

    Corners own_scratch;
    Corners other_scratch;
    const auto own = outline(own_scratch);
    const auto others = other.outline(other_scratch);
    return !an_edge_separates(own, others) && !an_edge_separates(others, own);
}

// The span points into `scratch`, which must outlive it.
std::span<const Vec2> Shape::outline(Corners& scratch) const {
    if (corner_count_ == 0) {
        std::ranges::copy(corners_of(bounds_), scratch.begin());
        return {scratch.data(), 4};
    }
    for (std::size_t i = 0; i < corner_count_; ++i) scratch[i] = {coordinates_[2 * i], coordinates_[2 * i + 1]};
    return {scratch.data(), corner_count_};
}

}  // namespace rt
