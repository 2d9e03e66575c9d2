#pragma once

#include "frame/object.hpp"
#include "frame/save_keys.hpp"

// Skins are numbered from 1, as in the save file. A wearer has the hero's rig.
namespace vk {

Text skin_name(int skin);
bool skin_locked(const Game& game, int skin);
bool skin_chosen(const Game& game, int skin);

void try_on_skin(Object& wearer, int skin);
/// Dresses `wearer` in the skin that the save file names.
void LOAD_SKIN(Object& wearer);
void SAVE_SKIN(Game& game, int skin);

}  // namespace vk
