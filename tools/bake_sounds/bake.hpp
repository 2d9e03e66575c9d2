#pragma once

#include <filesystem>

namespace sound_bake {

struct Folders {
    std::filesystem::path assets;
    std::filesystem::path baked;      ///< Gets sounds/, with an Ogg file for each score and index.txt.
    std::filesystem::path generated;  ///< Gets sounds.hpp.
    std::filesystem::path cache;      ///< Rendered files, named by the hash of all that went into them.
};

/// Brings the baked sounds up to date and says how many had to be rendered. Throws, with a line for each refused score.
int bake_all(const Folders& folders);

}  // namespace sound_bake
