/*
 * Finds a stack by searching the rows in use, so rows past `slots` are neither found nor changed.
 */
#include "frame/state/item_grid.hpp"

namespace vk {

std::optional<int> ItemGrid::row_of(Item item) const {
    const auto in_use = stacks();
    const auto found = std::ranges::find(in_use, item, &Stack::item);
    if (found == in_use.end()) return std::nullopt;
    return static_cast<int>(found - in_use.begin());
}

int ItemGrid::count(Item item) const {
    const auto row = row_of(item);
    return row ? rows[*row].count : 0;
}

bool ItemGrid::add(Item item, int amount) {
    const auto row = has(item) ? row_of(item) : row_of(Item::none);
    // An empty row counts 0, so one sum serves both cases: adding 3 makes 3 there, or 8 on a row
    // of 5.
    if (row) rows[*row] = {item, rows[*row].count + amount};
    return row.has_value();
}

bool ItemGrid::take(Item item, int amount) {
    const auto row = row_of(item);
    if (!row) return false;
    Stack& stack = rows[*row];
    stack.count -= amount;
    // Resetting the item as well lets `add` find the row as empty.
    if (stack.count <= 0) stack = {};
    return true;
}

}  // namespace vk
