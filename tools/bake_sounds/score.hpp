#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sound_bake {

/// The source of one sound, with what its second line declares.
struct Score {
    std::filesystem::path file;
    std::string name;
    std::string purpose;
    bool music = false;

    double loudness = 0;
    double loop_seconds = 0;  ///< 0 for a sound that ends.
    bool stereo = false;

    /// The score and its folder's shared files as one Csound document.
    std::string document;
};

/// Every `.sco` below `assets`/sounds and `assets`/music, by name. Throws, naming the file, when one is malformed.
std::vector<Score> read_scores(const std::filesystem::path& assets);

}  // namespace sound_bake
