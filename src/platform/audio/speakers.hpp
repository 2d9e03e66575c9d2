#pragma once

#include <memory>
#include <vector>

#include "runtime/audio/audio_device.hpp"

namespace platform {

/// The system's default sound output, or nothing when it has none: the game then plays in silence.
std::unique_ptr<rt::AudioDevice> open_speakers();

/// Mixes exactly as the speakers do, but into memory: each `play` adds one step's worth of sound.
class LoopbackSpeakers : public rt::AudioDevice {
public:
    static constexpr int frames_per_second = 44100;

    struct Frame {
        float left;
        float right;
    };

    /// Throws `rt::FatalError` when the sound library cannot mix into memory.
    LoopbackSpeakers();
    ~LoopbackSpeakers() override;

    void play(std::span<const rt::AudibleVoice> voices) override;

    /// All that has been mixed since the last call.
    std::vector<Frame> take_mix();

private:
    std::unique_ptr<class AlOutput> output_;
    std::vector<Frame> mix_;
};

}  // namespace platform
