#pragma once

#include <filesystem>

#include "bake_sounds/score.hpp"

namespace sound_bake {

/// Runs Csound on the score, masters the result and writes it to `ogg`, which appears whole or not at all. Throws.
void render(const Score& score, const std::filesystem::path& ogg);

double seconds_of(const std::filesystem::path& ogg);

}  // namespace sound_bake
