#pragma once

#include <array>

#include "frame/state/item_grid.hpp"
#include "frame/state/numbered.hpp"

namespace vk {

/// A quick slot or the heal slot: it points at a row of the inventory.
struct QuickSlot {
    bool equipped_slot = false;
    Item equip_slot = Item::unset;
    int check_slot = -1;
};

constexpr int quick_slot_count = 3;
constexpr int module_count = 5;

/// What the hero carries and stores.
struct Belongings {
    ItemGrid inventory;
    ItemGrid container;
    std::array<int, module_count + 1> modules{};  ///< Counts; row r holds module r + 1, and the last row none.
    int bullets = 0;                              ///< Spare rounds: always the inventory's count of ammunition.
    int gear = 0;                                 ///< Nuts.

    Numbered<QuickSlot, quick_slot_count> quick_slots;
    QuickSlot heal_slot;
    int weapon_equip = 0;                  ///< The active quick slot; 0 for none.
    Item swap_selected_slot = Item::none;  ///< The item in hand.

    std::array<bool, item_count + 1> new_marks{};  ///< By item: gained, and not yet looked at. Never saved.

    // The inventory changes through these, which keep `bullets` in step with it.
    bool add(Item item, int amount);
    bool add_as_new(Item item, int amount);
    bool take(Item item, int amount = 1);
    /// Takes one. With the last one gone, so is every slot that held it, and the hand if it did; the active slot stays
    /// where it was, empty, until the slots are cycled.
    void part_with(Item item);

    bool& marked_new(Item item) { return new_marks.at(static_cast<std::size_t>(item)); }
};

}  // namespace vk
