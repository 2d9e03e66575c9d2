#pragma once

#include <cstddef>

#include "bake/files.hpp"

namespace bake {

struct Folders {
    fs::path assets;
    fs::path baked;
    fs::path generated;
    fs::path cache;
};

/// Brings the atlases, rigs, shaders and headers up to date, and returns how many sheets that took rendering.
/// What a bake of another `version` left in the cache is not used. Throws `SourceError`.
int bake_all(const Folders& folders, std::size_t version);

}  // namespace bake
