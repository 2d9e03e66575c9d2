/*
 * Moves items in and out of the hero's inventory, keeping the round count and the slots that name
 * an item in step with it.
 */
#include "frame/state/belongings.hpp"

namespace vk {

bool Belongings::add(Item item, int amount) {
    // A full inventory must leave `bullets` untouched.
    if (!inventory.add(item, amount)) return false;
    if (item == Item::ammo) bullets += amount;
    return true;
}

bool Belongings::add_as_new(Item item, int amount) {
    if (!add(item, amount)) return false;
    marked_new(item) = true;
    return true;
}

bool Belongings::take(Item item, int amount) {
    // Stops at 0 as the inventory's row does: taking 8 of 5 rounds leaves both at 0.
    if (item == Item::ammo) bullets = std::max(bullets - amount, 0);
    return inventory.take(item, amount);
}

void Belongings::part_with(Item item) {
    if (!take(item) || inventory.has(item)) return;
    for (QuickSlot& slot : quick_slots) {
        if (slot.equip_slot == item) slot = {};
    }
    if (heal_slot.equip_slot == item) heal_slot = {};
    if (swap_selected_slot == item) swap_selected_slot = Item::none;
}

}  // namespace vk
