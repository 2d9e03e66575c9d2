/*
 * Checks recipes against the inventory and runs one craft at a time: `start` takes the components,
 * and repeated calls of `work` count up to the product.
 */
#include "interface/rules/crafting.hpp"

#include <utility>

namespace vk {

std::span<const Stack> Recipe::components() const {
    return {slots.begin(), std::ranges::find_if(slots, &Stack::empty)};
}

bool Recipe::affordable(const ItemGrid& inventory) const {
    return std::ranges::all_of(components(), [&](Stack need) { return inventory.count(need.item) >= need.count; });
}

bool Recipe::has_room(const ItemGrid& inventory) const {
    // Exact equality matters: with 2 rags owned, a recipe for 2 frees their row, while with 3 one
    // rag stays and keeps it.
    return inventory.has_room_for(product.item) ||
           std::ranges::any_of(components(), [&](Stack need) { return inventory.count(need.item) == need.count; });
}

void Crafting::start(const Recipe& recipe, Belongings& belongings) {
    for (const Stack& need : recipe.components()) belongings.take(need.item, need.count);
    crafting_item = recipe.product;
    craft_pogress = 0;
}

std::optional<Stack> Crafting::work() {
    // The 36th call after `start` gives the product.
    if (!running() || ++craft_pogress < duration) return std::nullopt;
    craft_end_timer = rest_duration;
    return std::exchange(crafting_item, std::nullopt);
}

}  // namespace vk
