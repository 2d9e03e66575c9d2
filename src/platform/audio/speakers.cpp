#include "platform/audio/speakers.hpp"

#include <utility>

#include "platform/audio/al_output.hpp"
#include "runtime/fatal_error.hpp"
#include "runtime/steps.hpp"

namespace platform {

std::unique_ptr<rt::AudioDevice> open_speakers() {
    // Mixing at least once a step keeps a shot's sound on the frame of its flash.
    return AlOutput::open(alcOpenDevice(nullptr), {ALC_REFRESH, 100});
}

LoopbackSpeakers::LoopbackSpeakers()
    : output_(AlOutput::open(alcLoopbackOpenDeviceSOFT(nullptr),
                             {ALC_FREQUENCY, frames_per_second, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                              ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT})) {
    if (!output_) throw rt::FatalError("OpenAL has no loopback device");
}

LoopbackSpeakers::~LoopbackSpeakers() = default;

void LoopbackSpeakers::play(std::span<const rt::AudibleVoice> voices) {
    constexpr int frames_per_step = frames_per_second / rt::steps_per_second;

    output_->play(voices);
    const std::size_t mixed = mix_.size();
    mix_.resize(mixed + frames_per_step);
    alcRenderSamplesSOFT(output_->device(), &mix_[mixed], frames_per_step);
}

std::vector<LoopbackSpeakers::Frame> LoopbackSpeakers::take_mix() {
    return std::exchange(mix_, {});
}

}  // namespace platform
