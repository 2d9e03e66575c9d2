#pragma once

#include <array>
#include <optional>
#include <span>

#include "frame/state/item.hpp"

namespace vk {

struct Stack {
    Item item = Item::none;
    int count = 0;

    bool empty() const { return item == Item::none; }
    bool operator==(const Stack&) const = default;
};

/// Rows of stacks without a limit: the inventory, and the store that all chests share.
struct ItemGrid {
    static constexpr int most_rows = 15;

    std::array<Stack, most_rows> rows;
    int slots = 9;  ///< How many of the rows are in use.

    std::span<const Stack> stacks() const { return {rows.data(), static_cast<std::size_t>(slots)}; }
    /// The first row that holds the item; `Item::none` finds the first empty row.
    std::optional<int> row_of(Item item) const;
    int count(Item item) const;
    bool has(Item item) const { return row_of(item).has_value(); }
    bool has_room_for(Item item) const { return has(item) || has(Item::none); }

    /// Stacks on the item's row, else takes the first empty one. Says whether there was room.
    bool add(Item item, int amount);
    /// Takes up to `amount` from the item's row, which is emptied at 0. Says whether there was such a row.
    bool take(Item item, int amount = 1);
};

}  // namespace vk
