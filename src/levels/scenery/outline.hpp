#pragma once

#include <cstddef>
#include <vector>

#include "runtime/geometry.hpp"

namespace vk::scenery {

using namespace rt;  // NOLINT(*-using-namespace)

enum class Side { floor, ceiling, left, right };

/// A stretch of one side of a space.
struct Edge {
    Side side = Side::floor;
    double at = 0;  ///< The y of a floor or ceiling, the x of a wall.
    double from = 0;
    double to = 0;
    std::size_t space = 0;

    double length() const { return to - from; }
    bool level() const { return side == Side::floor || side == Side::ceiling; }
    Vec2 point(double along) const { return level() ? Vec2{along, at} : Vec2{at, along}; }
    /// What lies between two distances from it, measured into the open. Negative distances reach behind it.
    Rect band(double near, double far) const;
    bool operator==(const Edge&) const = default;
};

/// Where one space opens into another. `edge` is a floor or a right side.
struct Seam {
    Edge edge;
    std::size_t beyond = 0;
};

/// The shape of a room: what is open, which space each open place belongs to, and where the open meets the solid.
class Outline {
public:
    /// A later space wins over an earlier one, and `blocks` are solid whatever they overlap. No edge lies on `bounds`.
    Outline(const Rect& bounds, const std::vector<Rect>& spaces, const std::vector<Rect>& blocks);

    /// The parts of a space that are open and its own. They do not overlap.
    const std::vector<Rect>& cells(std::size_t space) const { return cells_[space]; }
    const std::vector<Rect>& open() const { return open_; }
    const std::vector<Rect>& mass() const { return mass_; }
    const std::vector<Edge>& edges() const { return edges_; }
    const std::vector<Seam>& seams() const { return seams_; }

    bool is_open(Vec2 point) const;
    bool all_open(const Rect& area) const;
    bool all_solid(const Rect& area) const;

private:
    void trace(const Edge& side);

    std::vector<std::vector<Rect>> cells_;
    std::vector<Rect> open_;
    std::vector<Rect> mass_;
    std::vector<Edge> edges_;
    std::vector<Seam> seams_;
};

bool overlaps_any(const Rect& area, const std::vector<Rect>& others);

/// The stretches of `edge` along which `band`, which runs beside it, is free of obstacles.
std::vector<Edge> clear_stretches(const Edge& edge, const Rect& band, const std::vector<Rect>& obstacles);

/// Makes one edge of those that continue each other and have the same `space`.
std::vector<Edge> joined(std::vector<Edge> edges);

}  // namespace vk::scenery
