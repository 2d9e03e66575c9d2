#include "platform/folders.hpp"

#include <cstdlib>
#include <memory>

#include <SDL.h>
#include <pwd.h>
#include <unistd.h>

#include "platform/terminal.hpp"
#include "runtime/fatal_error.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* folder_name = "vorn-kelmara-2";

fs::path adopt(char* path) {
    const std::unique_ptr<char, void (*)(void*)> owned(path, SDL_free);
    return path ? path : "";
}

struct DataHome {
    fs::path path;
    bool chosen = false;  ///< By XDG_DATA_HOME, and not by the home folder.
};

/// Where the desktop keeps each player's data: empty only for a player with no home at all.
DataHome data_home() {
    if (const char* chosen = std::getenv("XDG_DATA_HOME"); chosen && *chosen) return {chosen, true};
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* account = ::getpwuid(::getuid());
        home = account ? account->pw_dir : nullptr;
    }
    return {home && *home ? fs::path(home) / ".local" / "share" : fs::path()};
}

/// The first of the folders on the way to the save folder that is there but is no folder, if any is.
fs::path not_a_folder_on_the_way(const fs::path& folder) {
    for (fs::path step = folder; !step.empty(); step = step.parent_path()) {
        std::error_code unknown;
        const auto type = fs::status(step, unknown).type();
        if (type != fs::file_type::not_found) return type == fs::file_type::directory ? fs::path() : step;
        if (step == step.parent_path()) break;
    }
    return {};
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
    const auto [home, chosen] = data_home();
    if (home.empty()) {
        say("neither XDG_DATA_HOME nor HOME says where to save, so nothing will be saved. Set HOME to your home folder "
            "to keep your progress.");
        return {};
    }
    // A folder that cannot be made is not the end of the game: each save then fails, and says so.
    const fs::path folder = home / folder_name;
    std::error_code not_made;
    fs::create_directories(folder, not_made);
    if (!not_made) return folder / name;
    const fs::path in_the_way = not_a_folder_on_the_way(folder);
    if (in_the_way.empty()) {
        say("the save folder " + folder.string() + " cannot be made (" + not_made.message() +
            "), so nothing will be saved until it can be.");
    } else if (chosen && in_the_way == home) {
        say("XDG_DATA_HOME is " + home.string() +
            ", which is a file and not a folder, so the save folder cannot be made and nothing will be saved. Set "
            "XDG_DATA_HOME to a folder, or leave it unset.");
    } else {
        say(in_the_way.string() + " is a file and not a folder, so the save folder " + folder.string() +
            " cannot be made and nothing will be saved. Move that file away to keep your progress.");
    }
    return folder / name;
}

}  // namespace platform
