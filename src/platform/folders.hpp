#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

/// Beside the executable in a build, under `../share/games` once installed. Throws `FatalError`.
std::filesystem::path find_baked_assets();

/// Where a file of that name is kept for this player, in a folder made for it if it can be, and said on standard error
/// if it cannot. Only a player with no home gets the empty path, said too, with which an `IniStore` lets play go on
/// unsaved.
std::filesystem::path save_file_path(std::string_view name);

}  // namespace platform
