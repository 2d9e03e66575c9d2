#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "runtime/audio/sound_bank.hpp"

namespace rt {

/// A voice as the loudspeakers need it: every gain, fade and distance is already worked in.
struct AudibleVoice {
    std::uint64_t serial = 0;
    const Sound* sound = nullptr;
    bool loop = false;
    double seconds = 0;  ///< Where to begin, if the device is not playing this voice yet.
    double gain = 1;
    double pan = 0;  ///< -1 is left, 1 is right.
    double pitch = 1;
};

/// The loudspeakers.
class AudioDevice {
public:
    static constexpr std::size_t max_voices = 32;

    virtual ~AudioDevice() = default;

    /// Called once a step with all that is to be heard. A new serial starts, a known one goes on, a missing one stops.
    virtual void play(std::span<const AudibleVoice> voices) = 0;
};

}  // namespace rt
