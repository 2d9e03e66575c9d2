#pragma once

#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "runtime/geometry.hpp"

namespace rt {

class Instance;

/// Finds the instances near a place without looking at those far away.
class SpatialGrid {
public:
    void clear() { cells_.clear(); }

    void insert(Instance& instance, const Rect& bounds) {
        for_cells(bounds, [&](std::uint64_t cell) { cells_[cell].push_back({bounds, &instance}); });
    }

    /// Visits each instance whose bounds overlap `area`, once for every cell that they share.
    template <class Visit>
    void visit(const Rect& area, Visit&& visit) const {
        for_cells(area, [&](std::uint64_t cell) {
            const auto found = cells_.find(cell);
            if (found == cells_.end()) return;
            for (const Entry& entry : found->second) {
                if (entry.bounds.overlaps(area)) visit(*entry.instance);
            }
        });
    }

private:
    struct Entry {
        Rect bounds;
        Instance* instance;
    };

    static std::int32_t cell_of(double coordinate) {
        constexpr double cell_size = 1024;
        constexpr double farthest = 4096;  // in cells: beyond any room, and it keeps a stray query finite
        return static_cast<std::int32_t>(std::clamp(std::floor(coordinate / cell_size), -farthest, farthest));
    }

    template <class Visit>
    static void for_cells(const Rect& area, Visit&& visit) {
        const std::int32_t first_column = cell_of(area.left);
        const std::int32_t last_column = cell_of(area.right);
        for (std::int32_t row = cell_of(area.top), last_row = cell_of(area.bottom); row <= last_row; ++row) {
            for (std::int32_t column = first_column; column <= last_column; ++column) {
                visit(std::uint64_t{static_cast<std::uint32_t>(row)} << 32U | static_cast<std::uint32_t>(column));
            }
        }
    }

    std::unordered_map<std::uint64_t, std::vector<Entry>> cells_;
};

}  // namespace rt
