#include "platform/folders.hpp"

#include <iostream>
#include <memory>

#include <SDL.h>

#include "runtime/fatal_error.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* folder_name = "vorn-kelmara-2";

fs::path adopt(char* path) {
    const std::unique_ptr<char, void (*)(void*)> owned(path, SDL_free);
    return path ? path : "";
}

}  // namespace

fs::path find_baked_assets() {
    const fs::path beside = adopt(SDL_GetBasePath());
    const fs::path built = beside / "assets";
    const fs::path installed = (beside / ".." / "share" / folder_name).lexically_normal();
    for (const fs::path& folder : {built, installed}) {
        std::error_code unreadable;
        if (fs::is_directory(folder, unreadable)) return folder;
    }
    throw rt::FatalError("the game's assets are in neither " + built.string() + " nor " + installed.string());
}

fs::path save_file_path(std::string_view name) {
    const fs::path folder = adopt(SDL_GetPrefPath("", folder_name));
    if (!folder.empty()) return folder / name;
    std::cerr << "there is no folder to save in (" << SDL_GetError() << "): nothing will be saved\n";
    return {};
}

}  // namespace platform
