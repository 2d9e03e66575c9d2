/*
 * Turns the mixer's list of voices into OpenAL channels, matched from step to step by serial. A
 * voice not seen before gets a channel, a known one is followed, and a channel whose voice is gone
 * is silenced for a few steps and then erased.
 */
#include "platform/audio/al_output.hpp"

#include <algorithm>

namespace platform {

std::unique_ptr<AlOutput> AlOutput::open(ALCdevice* device, std::vector<ALCint> attributes) {
    if (device == nullptr) return nullptr;

    // A flat picture wants plain left and right, not a simulated head.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (context == nullptr) {
        // The device was handed over to open, so it is closed here on failure as well.
        alcCloseDevice(device);
        return nullptr;
    }
    return std::make_unique<AlOutput>(device, context);
}

AlOutput::AlOutput(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
    constexpr float master_gain = 1.5F;  // the loudest single sound still stays clear of the limiter

    alcMakeContextCurrent(context_);
    alDistanceModel(AL_NONE);
    alListenerf(AL_GAIN, master_gain);
}

AlOutput::~AlOutput() {
    alcMakeContextCurrent(context_);
    // Sources go before buffers, since OpenAL will not delete a buffer that a source still uses.
    // Both need the context, which is therefore destroyed last.
    channels_.clear();
    decoded_.clear();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

void AlOutput::play(std::span<const rt::AudibleVoice> voices) {
    alcMakeContextCurrent(context_);
    for (auto channel = channels_.begin(); channel != channels_.end();) {
        const bool wanted = std::ranges::find(voices, channel->first, &rt::AudibleVoice::serial) != voices.end();
        channel = !wanted && channel->second.fade_away() ? channels_.erase(channel) : std::next(channel);
    }
    for (const rt::AudibleVoice& voice : voices) {
        if (const auto channel = channels_.find(voice.serial); channel != channels_.end()) {
            channel->second.follow(voice);
        } else {
            channels_.try_emplace(voice.serial, voice, decoded(*voice.sound));
        }
    }
}

const AlBuffer* AlOutput::decoded(const rt::Sound& sound) {
    constexpr double longest_kept_seconds = 4.5;  // decoding more would hold up a step

    // Null tells the channel to stream the sound from its file.
    if (sound.seconds > longest_kept_seconds) return nullptr;
    if (!decoded_.contains(&sound)) {
        Decoder decoder(sound.file, false);
        decoder.fill(decoded_[&sound].name(), decoder.frames());
    }
    // An unordered_map does not move its elements when it grows, so channels can hold on to this
    // buffer while others are added.
    return &decoded_[&sound];
}

}  // namespace platform
