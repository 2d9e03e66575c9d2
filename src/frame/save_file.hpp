#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "frame/save_keys.hpp"

namespace vk {

class Game;

/// Asks the save for every number that it keeps, so that a damaged one is found before anything is saved: whatever
/// the game saves first, the file's copy is made from what was read.
void look_for_damage(Game& game);
/// A key that is missing, or holds what the game cannot, reads as its default.
void read_keys(Game& game, std::initializer_list<KeyGroup> groups);
/// Puts the file on disk, and tells the player if it cannot.
void commit_save(Game& game);
/// Both put the file on disk at once.
void write_keys(Game& game, std::initializer_list<KeyGroup> groups);
void write_keys(Game& game, std::initializer_list<std::string_view> names);

/// The keys that `SAVE` would write now.
std::vector<SaveKey> autosave_keys(Game& game);

/// The autosave at the start of a room.
void SAVE(Game& game);
/// Reads back the room and the difficulty.
void LOAD(Game& game);
/// Reads back the hero, the kit and the achievements earned: what a new interface starts from.
void load_play_state(Game& game);

}  // namespace vk
