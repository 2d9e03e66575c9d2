#pragma once

#include <array>
#include <optional>
#include <span>

#include "frame/state/belongings.hpp"

namespace vk {

struct Recipe {
    Stack product;
    std::array<Stack, 3> slots;  ///< The unused ones come last.

    std::span<const Stack> components() const;
    bool affordable(const ItemGrid& inventory) const;
    /// The product has a row, or will have once a component's stack is used up.
    bool has_room(const ItemGrid& inventory) const;
};

/// In the order of the crafting screen's cells.
constexpr std::array<Recipe, 8> recipes{{
    {{Item::small_medkit, 1}, {{{Item::rag, 2}}}},
    {{Item::medium_medkit, 1}, {{{Item::rag, 3}}}},
    {{Item::armor, 1}, {{{Item::rag, 1}, {Item::scrap, 2}}}},
    {{Item::mine, 1}, {{{Item::wire, 2}, {Item::scrap, 1}}}},
    {{Item::bot, 1}, {{{Item::wire, 3}, {Item::scrap, 3}, {Item::battery, 1}}}},
    {{Item::turret, 1}, {{{Item::bolt, 3}, {Item::scrap, 4}, {Item::battery, 2}}}},
    {{Item::lockpick, 1}, {{{Item::wire, 2}}}},
    {{Item::ammo, 25}, {{{Item::bolt, 2}}}},
}};

/// The craft under way, and the rest after it.
class Crafting {
public:
    bool running() const { return crafting_item.has_value(); }
    bool ready() const { return !running() && craft_end_timer == 0; }
    /// From 0 to 1.
    double progress() const { return static_cast<double>(craft_pogress) / duration; }

    /// Spends the components.
    void start(const Recipe& recipe, Belongings& belongings);
    /// One step of work. The last one gives the product.
    std::optional<Stack> work();
    void rest() { craft_end_timer = std::max(craft_end_timer - 1, 0); }

private:
    static constexpr int duration = 36;
    static constexpr int rest_duration = 70;

    std::optional<Stack> crafting_item;
    int craft_pogress = 0;
    int craft_end_timer = 0;
};

}  // namespace vk
