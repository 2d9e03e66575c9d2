#include "frame/state/belongings.hpp"

namespace vk {

bool Belongings::add(Item item, int amount) {
    if (!inventory.add(item, amount)) return false;
    if (item == Item::ammo) bullets += amount;
    return true;
}

bool Belongings::take(Item item, int amount) {
    if (item == Item::ammo) bullets = std::max(bullets - amount, 0);
    return inventory.take(item, amount);
}

void Belongings::spend_item_in_hand(Item item) {
    if (!take(item) || inventory.has(item)) return;
    for (QuickSlot& slot : quick_slots) {
        if (slot.equip_slot == item) slot = {};
    }
    if (swap_selected_slot == item) swap_selected_slot = Item::none;
}

}  // namespace vk
