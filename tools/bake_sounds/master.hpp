#pragma once

#include <cstddef>
#include <vector>

#include "bake_sounds/score.hpp"

namespace sound_bake {

constexpr int frames_per_second = 44100;

struct Audio {
    std::size_t channels = 1;
    std::vector<float> samples;  ///< Interleaved.

    std::size_t frames() const { return samples.size() / channels; }
};

/// In LUFS. A loop is measured as a whole, any other sound by its loudest fifth of a second.
double loudness(const Audio& audio, bool loop);

/// Turns what Csound rendered into what the game plays: mono unless declared stereo, a loop's tail folded onto its
/// start or else the silence cut off, and at the declared loudness.
/// Throws when the result is silent, clips, or jumps at its seam.
Audio master(Audio rendered, const Score& score);

}  // namespace sound_bake
