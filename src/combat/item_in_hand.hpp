#pragma once

namespace vk {

class o_player;

/// Once a step: shows the item in the hero's hands and runs its control.
void hold_item_in_hand(o_player& hero);

}  // namespace vk
