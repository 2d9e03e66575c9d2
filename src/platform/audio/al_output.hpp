#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/audio/al.hpp"
#include "platform/audio/channel.hpp"
#include "runtime/audio/audio_device.hpp"

namespace platform {

/// Plays the mixer's voices on an OpenAL device. Short sounds are decoded when first heard and kept; long ones stream.
class AlOutput : public rt::AudioDevice {
public:
    /// Takes over `device`. Gives nothing when that is null or will not mix. `attributes` are key and value in turn.
    static std::unique_ptr<AlOutput> open(ALCdevice* device, std::vector<ALCint> attributes);

    AlOutput(ALCdevice* device, ALCcontext* context);
    ~AlOutput() override;
    AlOutput(const AlOutput&) = delete;
    AlOutput& operator=(const AlOutput&) = delete;

    void play(std::span<const rt::AudibleVoice> voices) override;

    ALCdevice* device() const { return device_; }

private:
    const AlBuffer* decoded(const rt::Sound& sound);

    ALCdevice* device_;
    ALCcontext* context_;
    std::unordered_map<const rt::Sound*, AlBuffer> decoded_;
    std::unordered_map<std::uint64_t, Channel> channels_;
};

}  // namespace platform
