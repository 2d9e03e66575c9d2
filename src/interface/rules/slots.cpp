/*
 * Manages what the hero has at hand: the quick slots, the heal slot and the one active quick slot,
 * along with the use of medkits and armor and the exchange with the container. Slots refer to
 * inventory rows, and `weapon_equip` is the number of the active slot, counted from 1, with 0 for
 * none.
 */
#include "interface/rules/slots.hpp"

#include <utility>

#include "interface/rules/items.hpp"

namespace vk {
namespace {

// Looks the row up afresh. An item that the inventory does not hold gives an empty slot.
QuickSlot slot_holding(const Belongings& belongings, Item item) {
    const std::optional<int> row = belongings.inventory.row_of(item);
    return row ? QuickSlot{true, item, *row} : QuickSlot{};
}

}  // namespace

bool is_equipped(const Belongings& belongings, Item item) {
    return belongings.heal_slot.equip_slot == item ||
           std::ranges::count(belongings.quick_slots, item, &QuickSlot::equip_slot) > 0;
}

int filled_quick_slots(const Belongings& belongings) {
    return static_cast<int>(std::ranges::count(belongings.quick_slots, true, &QuickSlot::equipped_slot));
}

Equipping toggle_quick_slot(Belongings& belongings, Item item, int player_slots) {
    // Looks through all slots, not just the first `player_slots`, so an item beyond that limit can
    // still be taken out.
    for (int number = 1; number <= quick_slot_count; ++number) {
        if (belongings.quick_slots[number].equip_slot != item) continue;
        belongings.quick_slots[number] = {};
        // Only the active slot's removal leaves the hero without an active one; otherwise the
        // choice stays.
        if (belongings.weapon_equip == number) {
            belongings.weapon_equip = 0;
            belongings.swap_selected_slot = Item::none;
        }
        return Equipping::unequipped;
    }
    for (int number = 1; number <= std::min(player_slots, quick_slot_count); ++number) {
        if (belongings.quick_slots[number].equipped_slot) continue;
        belongings.quick_slots[number] = slot_holding(belongings, item);
        belongings.weapon_equip = number;
        return Equipping::equipped;
    }
    return Equipping::no_free_slot;
}

Equipping toggle_heal_slot(Belongings& belongings, Item medkit) {
    const bool was_equipped = belongings.heal_slot.equip_slot == medkit;
    belongings.heal_slot = was_equipped ? QuickSlot{} : slot_holding(belongings, medkit);
    return was_equipped ? Equipping::unequipped : Equipping::equipped;
}

void cycle_quick_slots(Belongings& belongings) {
    for (int tried = 0; tried < quick_slot_count; ++tried) {
        // Steps from 0 to 1 and from the last slot back to 1. The last try comes back to the slot
        // it began with, so a lone filled slot stays active.
        belongings.weapon_equip = belongings.weapon_equip % quick_slot_count + 1;
        if (belongings.quick_slots[belongings.weapon_equip].equipped_slot) return;
    }
    belongings.weapon_equip = 0;
}

Item active_item(const Belongings& belongings) {
    if (belongings.weapon_equip == 0) return Item::none;
    const Item item = belongings.quick_slots[belongings.weapon_equip].equip_slot;
    return fits_quick_slot(item) ? item : Item::none;
}

int medkit_strength(const HeroStats& stats, Item medkit) {
    return (medkit == Item::medium_medkit ? 6 : 3) + stats.more_heal_hp;
}

int use_medkit(State& state) {
    const Item medkit = state.belongings.heal_slot.equip_slot;
    // Capped by the health that is missing: at 8 of 10, a medium medkit gives 2, not 6, and is
    // spent all the same.
    const int gain = std::min(state.stats.hp_max - state.stats.hp, medkit_strength(state.stats, medkit));
    if (gain <= 0 || !state.belongings.inventory.has(medkit)) return 0;
    state.stats.hp += gain;
    state.belongings.part_with(medkit);
    // With the last one gone, the mark is cleared so that it does not linger on a kind the hero no
    // longer has.
    if (!state.belongings.inventory.has(medkit)) state.belongings.marked_new(medkit) = false;
    return gain;
}

bool use_armor(State& state) {
    constexpr int most_plates = 5;
    if (state.stats.armor >= most_plates) return false;
    ++state.stats.armor;
    state.belongings.take(Item::armor);
    return true;
}

void store_item(Belongings& belongings, Item item) {
    // Adds before it takes away: if there is no room, the unit stays where it was.
    if (belongings.container.add(item, 1)) belongings.part_with(item);
}

void retrieve_item(Belongings& belongings, Item item) {
    if (belongings.add(item, 1)) belongings.container.take(item);
}

void mend_slots(State& state) {
    Belongings& belongings = state.belongings;
    const Item medkit = belongings.heal_slot.equip_slot;
    belongings.heal_slot = fits_heal_slot(medkit) ? slot_holding(belongings, medkit) : QuickSlot{};

    // Emptied first, so that `is_equipped` sees only the slots restored so far: if two saved slots
    // name the same item, the lower number keeps it and the other stays empty.
    const auto saved = std::exchange(belongings.quick_slots, {});
    for (int number = 1; number <= quick_slot_count; ++number) {
        const Item item = saved[number].equip_slot;
        if (fits_quick_slot(item) && !is_equipped(belongings, item)) {
            belongings.quick_slots[number] = slot_holding(belongings, item);
        }
    }

    for (Firearm& firearm : state.weapons.firearms) {
        for (ModuleSocket& socket : firearm.sockets) {
            const int id = socket.upgrade_slot;
            // The id alone is trusted to tell what the socket holds; the other two fields are
            // worked out from it again.
            socket = id > 0 ? ModuleSocket{id, true, id - 1} : ModuleSocket{};
        }
    }
}

}  // namespace vk
