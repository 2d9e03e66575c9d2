#pragma once

#include <filesystem>

#include "frame/room_table.hpp"

namespace vk {

/// Writes the saved game of a middling player who has just entered `room`.
void write_starting_kit(const std::filesystem::path& save_file, Room room, bool hardcore);

}  // namespace vk
