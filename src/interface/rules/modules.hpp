#pragma once

#include "frame/text_table.hpp"
#include "interface/rules/slots.hpp"

namespace vk {

/// The numbers are those of the save file and of room settings.
enum class Module { ricochet = 1, piercing, reload, ammo, knockback };

Text module_description(Module module);
bool is_fitted(const Firearm& firearm, Module module);

/// Takes the module off the firearm of that index, or fits one from the hero's stock into a free socket.
Equipping upgrade_weapon_set(State& state, int firearm_index, Module module);

}  // namespace vk
