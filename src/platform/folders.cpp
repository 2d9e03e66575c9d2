#include "platform/folders.hpp"

#include <cstdlib>
#include <memory>
#include <string>

#include <SDL.h>
#include <fmt/format.h>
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
    fs::path named;       ///< The folder that the player's settings name: XDG_DATA_HOME, or the home folder.
    bool chosen = false;  ///< By XDG_DATA_HOME.
};

/// An absolute path from the environment: a relative one would move with the folder that the game was started from.
const char* absolute_setting(const char* name) {
    const char* value = std::getenv(name);
    return value && fs::path(value).is_absolute() ? value : nullptr;
}

/// Where the desktop keeps each player's data: empty only for a player with no home at all. A relative XDG_DATA_HOME
/// or HOME is no place, as the desktop's rules have it; the account's home stands in for HOME.
DataHome data_home() {
    if (const char* chosen = absolute_setting("XDG_DATA_HOME")) return {chosen, chosen, true};
    const char* home = absolute_setting("HOME");
    if (!home) {
        const passwd* account = ::getpwuid(::getuid());
        home = account && fs::path(account->pw_dir).is_absolute() ? account->pw_dir : nullptr;
    }
    if (!home) return {};
    return {fs::path(home) / ".local" / "share", home};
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

constexpr std::string_view start_again = "then start the game again.";

/// What the player can do about a save folder that could not be made in `there`, the last folder on its way.
std::string remedy_for(const std::error_code& not_made, const fs::path& there) {
    const std::string elsewhere = fmt::format("or set XDG_DATA_HOME to a folder that you can write, {}", start_again);
    if (not_made == std::errc::no_space_on_device) return "Free some space on that disk, " + elsewhere;
    if (not_made == std::errc::permission_denied || not_made == std::errc::operation_not_permitted ||
        not_made == std::errc::read_only_file_system) {
        return fmt::format("Make {} writable for you, {}", there.string(), elsewhere);
    }
    return fmt::format("Set XDG_DATA_HOME to a folder that you can write, {}", start_again);
}

/// Why the save folder cannot be made, and what to do: one line, since the game then tries no more.
std::string why_not_made(const DataHome& home, const fs::path& folder, const std::error_code& not_made) {
    const std::string set_data_home = fmt::format("Set XDG_DATA_HOME to a folder that you can write, {}{}",
                                                  home.chosen ? "or leave it unset, " : "", start_again);
    const auto is_the_setting = [&home](const fs::path& path) { return home.chosen && path == home.named; };
    const fs::path there = last_there_on_the_way(folder);
    std::error_code unknown;
    if (!there.empty() && !fs::is_directory(there, unknown)) {
        return fmt::format(
            "{} is a file and not a folder, so the save folder cannot be made and nothing will be "
            "saved. {}",
            is_the_setting(there) ? "XDG_DATA_HOME is " + there.string() + ", which" : there.string(), set_data_home);
    }
    // Where the folder that the settings name is not there, only other settings help a player who cannot make it.
    if (!fs::exists(home.named, unknown)) {
        return fmt::format(
            "{} is not there and cannot be made ({}), so nothing will be saved. {}",
            home.chosen ? "XDG_DATA_HOME is " + home.named.string() + ", which"
                        : "the home folder " + home.named.string(),
            not_made.message(),
            home.chosen ? set_data_home
                        : fmt::format("Set HOME or XDG_DATA_HOME to a folder that you can write, {}", start_again));
    }
    return fmt::format("the save folder {} cannot be made ({}), so nothing will be saved. {}", folder.string(),
                       not_made.message(), remedy_for(not_made, there));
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

std::optional<fs::path> save_file_path(std::string_view name) {
    const DataHome home = data_home();
    if (home.path.empty()) {
        say(
            fmt::format("neither XDG_DATA_HOME nor HOME says where to save, so nothing will be saved. Set HOME or "
                        "XDG_DATA_HOME to a folder that you can write, {}",
                        start_again));
        return std::nullopt;
    }
    const fs::path folder = home.path / folder_name;
    std::error_code not_made;
    fs::create_directories(folder, not_made);
    if (!not_made) return folder / name;
    // Not the end of the game, which goes on unsaved and says so on the screen at each save.
    say(why_not_made(home, folder, not_made));
    return std::nullopt;
}

}  // namespace platform
