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

/// Where the desktop keeps each player's data: empty only for a player with no home at all. A relative XDG_DATA_HOME is
/// no place, as the desktop's rules have it: the save would move with the folder that the game was started from.
DataHome data_home() {
    if (const char* chosen = std::getenv("XDG_DATA_HOME"); chosen && fs::path(chosen).is_absolute()) {
        return {chosen, true};
    }
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* account = ::getpwuid(::getuid());
        home = account ? account->pw_dir : nullptr;
    }
    return {home && *home ? fs::path(home) / ".local" / "share" : fs::path()};
}

/// The last of the folders on the way to the save folder that is there, or the file that stands where it should be.
fs::path last_there_on_the_way(const fs::path& folder) {
    for (fs::path step = folder; !step.empty(); step = step.parent_path()) {
        std::error_code unknown;
        if (fs::status(step, unknown).type() != fs::file_type::not_found) return step;
        if (step == step.parent_path()) break;
    }
    return {};
}

/// What the player can do about a save folder that could not be made in `there`, the last folder on its way.
std::string remedy_for(const std::error_code& not_made, const fs::path& there) {
    constexpr const char* elsewhere = "or set XDG_DATA_HOME to a folder that you can write, then start the game again.";
    if (not_made == std::errc::no_space_on_device) return "Free some space on that disk, " + std::string(elsewhere);
    if (not_made == std::errc::permission_denied || not_made == std::errc::operation_not_permitted ||
        not_made == std::errc::read_only_file_system) {
        return "Make " + there.string() + " writable for you, " + elsewhere;
    }
    return "Set XDG_DATA_HOME to a folder that you can write, then start the game again.";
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
    throw rt::FatalError("the game's assets are in neither " + built.string() + " nor " + installed.string(),
                         "Build or install the game again.");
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
    const fs::path there = last_there_on_the_way(folder);
    std::error_code unknown;
    const bool in_the_way = !there.empty() && !fs::is_directory(there, unknown);
    if (!in_the_way) {
        say("the save folder " + folder.string() + " cannot be made (" + not_made.message() +
            "), so nothing will be saved. " + remedy_for(not_made, there));
    } else if (chosen && there == home) {
        say("XDG_DATA_HOME is " + home.string() +
            ", which is a file and not a folder, so the save folder cannot be made and nothing will be saved. Set "
            "XDG_DATA_HOME to a folder, or leave it unset.");
    } else {
        say(there.string() + " is a file and not a folder, so the save folder " + folder.string() +
            " cannot be made and nothing will be saved. Move that file away, then start the game again.");
    }
    return folder / name;
}

}  // namespace platform
