/*
 * Works out from overlapping rectangles which parts of a room are open, and where they meet the
 * solid or another space. The constructor first cuts the spaces into cells that do not overlap,
 * takes what is left of the bounds as mass, and only then traces the sides of each cell, because
 * trace compares them with the cells of all spaces. clear_stretches and joined do the work along a
 * single line.
 */
#include "levels/scenery/outline.hpp"

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

#include "runtime/rooms/room_layout.hpp"

namespace vk::scenery {
namespace {

/// How far behind an edge to look for what is there.
constexpr double hair = 0.01;

std::array<Edge, 4> sides_of(const Rect& cell, std::size_t space) {
    return {{{Side::floor, cell.bottom, cell.left, cell.right, space},
             {Side::ceiling, cell.top, cell.left, cell.right, space},
             {Side::left, cell.left, cell.top, cell.bottom, space},
             {Side::right, cell.right, cell.top, cell.bottom, space}}};
}

/// The part of `edge` that lies alongside `area`.
Edge alongside(Edge edge, const Rect& area) {
    edge.from = std::max(edge.from, edge.level() ? area.left : area.top);
    edge.to = std::min(edge.to, edge.level() ? area.right : area.bottom);
    return edge;
}

}  // namespace

// The open lies towards smaller coordinates from a floor or a right side, hence the -1. For a
// floor at 100, band(0, 30) spans y 70 to 100, and band(0, -30) spans 100 to 130.
Rect Edge::band(double near, double far) const {
    const double inward = side == Side::floor || side == Side::right ? -1 : 1;
    const Vec2 across = level() ? Vec2{0, inward} : Vec2{inward, 0};
    return Rect::between(point(from) + across * near, point(to) + across * far);
}

Outline::Outline(const Rect& bounds, const std::vector<Rect>& spaces, const std::vector<Rect>& blocks)
    : cells_(spaces.size()) {
    std::vector<Rect> taken = blocks;
    // Goes backwards so that later spaces claim their ground first. If the first space covers x 0
    // to 100 and the second 60 to 160 at the same height, the second keeps all of it and the first
    // is left with 0 to 60.
    for (std::size_t space = spaces.size(); space-- > 0;) {
        cells_[space] = complement(spaces[space], taken);
        open_.insert(open_.end(), cells_[space].begin(), cells_[space].end());
        taken.push_back(spaces[space]);
    }
    mass_ = complement(bounds, open_);

    for (std::size_t space = 0; space < spaces.size(); ++space) {
        for (const Rect& cell : cells_[space]) {
            for (const Edge& side : sides_of(cell, space)) {
                if (side.band(0, -hair).overlaps(bounds)) trace(side);
            }
        }
    }
    edges_ = joined(std::move(edges_));
}

/// Sorts one side of a cell into edges, where solid is behind it, and seams, where another space is.
void Outline::trace(const Edge& side) {
    const Rect behind = side.band(0, -hair);
    // Open cells are the obstacles here, so the stretches that remain have solid behind them. A
    // side shared by two cells of one space yields neither edge nor seam.
    for (const Edge& edge : clear_stretches(side, behind, open_)) edges_.push_back(edge);

    // Each border between two spaces is a floor or right side for one and a ceiling or left side
    // for the other. Taking only the first kind records it once.
    if (side.side != Side::floor && side.side != Side::right) return;
    for (std::size_t other = 0; other < cells_.size(); ++other) {
        for (const Rect& cell : cells_[other]) {
            if (other != side.space && cell.overlaps(behind)) seams_.push_back({alongside(side, cell), other});
        }
    }
}

bool Outline::is_open(Vec2 point) const {
    return std::ranges::any_of(open_, [point](const Rect& cell) { return cell.contains(point); });
}

bool Outline::all_open(const Rect& area) const {
    return !overlaps_any(area, mass_);
}

bool Outline::all_solid(const Rect& area) const {
    return !overlaps_any(area, open_);
}

bool overlaps_any(const Rect& area, const std::vector<Rect>& others) {
    return std::ranges::any_of(others, [&](const Rect& other) { return other.overlaps(area); });
}

std::vector<Edge> clear_stretches(const Edge& edge, const Rect& band, const std::vector<Rect>& obstacles) {
    std::vector<Edge> blocked;
    for (const Rect& obstacle : obstacles) {
        if (obstacle.overlaps(band)) blocked.push_back(alongside(edge, obstacle));
    }
    // The sweep below passes along the edge once, so blocks must come in order of their start. For
    // an edge from 0 to 100 with blocks 20 to 40 and 30 to 60, it yields 0 to 20 and 60 to 100.
    std::ranges::sort(blocked, {}, &Edge::from);

    std::vector<Edge> clear;
    Edge rest = edge;
    for (const Edge& block : blocked) {
        if (block.from > rest.from) clear.push_back({edge.side, edge.at, rest.from, block.from, edge.space});
        // A block that lies inside an earlier, longer one must not pull the start back.
        rest.from = std::max(rest.from, block.to);
    }
    if (rest.length() > 0) clear.push_back(rest);
    return clear;
}

std::vector<Edge> joined(std::vector<Edge> edges) {
    const auto line = [](const Edge& edge) { return std::tuple(edge.space, edge.side, edge.at); };
    std::ranges::sort(edges, {}, [&](const Edge& edge) { return std::pair(line(edge), edge.from); });

    std::vector<Edge> whole;
    for (const Edge& edge : edges) {
        if (!whole.empty() && line(whole.back()) == line(edge) && whole.back().to >= edge.from) {
            // Relies on pieces of one line not overlapping: the end of one nested in another would
            // shorten the whole.
            whole.back().to = edge.to;
        } else {
            whole.push_back(edge);
        }
    }
    return whole;
}

}  // namespace vk::scenery
