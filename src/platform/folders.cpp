#include "platform/folders.hpp"

#include <cstdlib>
#include <iostream>
#include <memory>

#include <SDL.h>
#include <pwd.h>
#include <unistd.h>

#include "runtime/fatal_error.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* folder_name = "vorn-kelmara-2";

fs::path adopt(char* path) {
    const std::unique_ptr<char, void (*)(void*)> owned(path, SDL_free);
    return path ? path : "";
}

/// Where the desktop keeps each player's data: empty only for a player with no home at all.
fs::path data_home() {
    if (const char* chosen = std::getenv("XDG_DATA_HOME"); chosen && *chosen) return chosen;
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* account = ::getpwuid(::getuid());
        home = account ? account->pw_dir : nullptr;
    }
    return home && *home ? fs::path(home) / ".local" / "share" : fs::path();
}

}  // namespace

fs::path find_baked_assets() {
    const fs::path beside = adopt(SDL_GetBasePath());
    const fs::path built = beside / "assets";
    // Not in the save's folder, which a player may delete to remove the game.
    const fs::path installed = (beside / ".." / "share" / "games" / folder_name).lexically_normal();
    for (const fs::path& folder : {built, installed}) {
        std::error_code unreadable;
        if (fs::is_directory(folder, unreadable)) return folder;
    }
    throw rt::FatalError("the game's assets are in neither " + built.string() + " nor " + installed.string() +
                         ": build or install the game again");
}

fs::path save_file_path(std::string_view name) {
    const fs::path home = data_home();
    if (home.empty()) {
        std::cerr << "neither XDG_DATA_HOME nor HOME says where to save: nothing will be saved\n";
        return {};
    }
    // A folder that cannot be made is not the end of the game: each save then fails, and says so.
    const fs::path folder = home / folder_name;
    std::error_code not_made;
    fs::create_directories(folder, not_made);
    return folder / name;
}

}  // namespace platform
