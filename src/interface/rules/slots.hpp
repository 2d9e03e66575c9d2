#pragma once

#include "frame/state/state.hpp"

namespace vk {

/// What came of a press on "Equip", for an item or for a module.
enum class Equipping { equipped, unequipped, no_free_slot, none_owned };

/// It sits in a quick slot or in the heal slot.
bool is_equipped(const Belongings& belongings, Item item);
int filled_quick_slots(const Belongings& belongings);

/// Takes the item out of its slot, or puts it in the first free one of `player_slots`, which becomes the active one.
Equipping toggle_quick_slot(Belongings& belongings, Item item, int player_slots);
/// The one kind of medkit takes the other's place.
Equipping toggle_heal_slot(Belongings& belongings, Item medkit);
/// Makes the next filled slot the active one.
void cycle_quick_slots(Belongings& belongings);
/// What the active slot holds; `Item::none` when there is no such slot or it is empty.
Item active_item(const Belongings& belongings);

int medkit_strength(const HeroStats& stats, Item medkit);
/// Spends a medkit of the heal slot's kind, unless the hero is unhurt. Gives the health gained.
int use_medkit(State& state);
/// Says whether there was room for another plate.
bool use_armor(State& state);

/// Both move one unit, if there is room for it.
void store_item(Belongings& belongings, Item item);
void retrieve_item(Belongings& belongings, Item item);

/// Empties the slots and sockets that a damaged save file has filled with what cannot be there.
void mend_slots(State& state);

}  // namespace vk
