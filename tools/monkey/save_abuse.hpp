#pragma once

#include <cstdint>

// Both throw when the game does not stand up to it.
namespace vk {

/// Starts the game on that many damaged save files, continues each, and plays a little.
void play_damaged_saves(int count, std::uint64_t seed);
/// Kills, that many times, a process that does nothing but save. The file must be whole each time.
void kill_while_saving(int count, std::uint64_t seed);

}  // namespace vk
