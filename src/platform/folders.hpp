#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

/// Beside the executable in a build, under `../share` once installed. Throws `FatalError`.
std::filesystem::path find_baked_assets();

/// Where a file of that name is kept for this player. If there is no such place, says so on standard error and returns
/// the empty path, with which an `IniStore` lets play go on unsaved.
std::filesystem::path save_file_path(std::string_view name);

}  // namespace platform
