#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

/// Beside the executable in a build, under `../share/games` once installed. Throws `FatalError`.
std::filesystem::path find_baked_assets();

/// Where a file of that name is kept for this player, in a folder made for it. None where there is no such folder and
/// none can be made, and standard error says why and what to do: an `IniStore` given none lets play go on unsaved.
std::optional<std::filesystem::path> save_file_path(std::string_view name);

}  // namespace platform
