#pragma once

#include "frame/state/item.hpp"
#include "hero/player_states.hpp"

namespace vk {

/// Begins the deploy when the aim stick asks for it and the place allows it.
void item_control_object(o_player& hero, PlayerState deploy);
void set_equip_object_mobile(o_player& hero, PlayerState deploy);
/// The same on a click of the mouse, for which a box ahead is in the way too.
void set_equip_object(o_player& hero, Item item, PlayerState deploy);

}  // namespace vk
