#pragma once

#include <algorithm>
#include <array>

namespace vk {

/// The numbers are those of the save file and of room settings.
enum class Item : int {
    unset = -1,  ///< What an empty quick slot holds.
    none = 0,
    medium_medkit = 1,
    small_medkit = 2,
    mine = 3,
    ammo = 4,
    lockpick = 5,
    wire = 6,
    scrap = 7,
    rag = 8,
    key_card = 9,
    armor = 10,
    bolt = 11,
    bot = 12,
    shotgun = 13,
    pipe = 14,
    medium_machine_gun = 15,
    small_blaster = 16,
    wrench = 17,
    battery = 18,
    turret = 19,
    axe = 20,
    small_machine_gun = 21,
    sniper_rifle = 22,
    medium_blaster = 23,
    freeze_gun = 24,
    secret_key_card = 25,
};
constexpr int item_count = 25;

constexpr std::array firearm_items{Item::shotgun,           Item::small_blaster, Item::medium_machine_gun,
                                   Item::small_machine_gun, Item::sniper_rifle,  Item::medium_blaster};
constexpr std::array melee_items{Item::wrench, Item::pipe, Item::axe};
constexpr int firearm_count = firearm_items.size();
constexpr int melee_count = melee_items.size();

/// The item's place in `items`, counting from 1; 0 when it is not there.
template <std::size_t Count>
constexpr int number_among(const std::array<Item, Count>& items, Item item) {
    const auto found = std::find(items.begin(), items.end(), item);
    return found == items.end() ? 0 : static_cast<int>(found - items.begin()) + 1;
}

constexpr int firearm_index(Item item) {
    return number_among(firearm_items, item);
}

constexpr int melee_index(Item item) {
    return number_among(melee_items, item);
}

constexpr bool is_firearm(Item item) {
    return firearm_index(item) != 0;
}

}  // namespace vk
