#include <cstdlib>
#include <iostream>
#include <string_view>

#include <unistd.h>

#include "bake/files.hpp"
#include "bake_sounds/bake.hpp"

namespace {
namespace fs = std::filesystem;

fs::path from_environment(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr ? value : "";
}

fs::path user_cache() {
    if (fs::path chosen = from_environment("VK_SOUND_CACHE"); !chosen.empty()) return chosen;
    // A relative one is no place: the cache would move with the folder that the build was started from.
    if (const fs::path caches = from_environment("XDG_CACHE_HOME"); caches.is_absolute()) {
        return caches / "vorn-kelmara-2";
    }
    if (const fs::path home = from_environment("HOME"); !home.empty()) return home / ".cache/vorn-kelmara-2";
    return {};
}

bool writable(const fs::path& folder) {
    std::error_code ignored;
    create_directories(folder, ignored);
    return access(folder.c_str(), W_OK) == 0;
}

}  // namespace

int main(int count, char** arguments) {
    // FILE gets a make rule by which TARGET depends on every file in the baked sounds/, so that a build bakes again
    // when one of them is missing.
    const char* depfile = nullptr;
    const char* target = nullptr;
    if (count >= 4 && std::string_view(arguments[1]) == "--depfile") {
        depfile = arguments[2];
        target = arguments[3];
        count -= 3;
        arguments += 3;
    }
    if (count != 4 && count != 5) {
        std::cerr << "usage: bake_sounds [--depfile FILE TARGET] ASSETS BAKED GENERATED [CACHE]\n";
        return 2;
    }
    sound_bake::Folders folders{.assets = arguments[1],
                                .baked = arguments[2],
                                .generated = arguments[3],
                                .cache = count == 5 ? arguments[4] : user_cache()};
    if (!writable(folders.cache)) folders.cache = folders.generated / "sound-cache";
    try {
        if (const int rendered = sound_bake::bake_all(folders); rendered > 0) {
            std::cout << "Sounds rendered: " << rendered << '\n';
        }
        if (depfile != nullptr) bake::write_depfile(depfile, target, {folders.baked / "sounds"});
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
