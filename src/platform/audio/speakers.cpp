#include "platform/audio/speakers.hpp"

#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "platform/audio/al_output.hpp"
#include "runtime/fatal_error.hpp"
#include "runtime/steps.hpp"

namespace platform {
namespace {

/// Standard error goes nowhere while it lives. Looking for a sound device, each layer of the system's sound says in
/// its own words, and in many lines, that there is none; the game says it once.
class Hush {
public:
    Hush() : kept_(::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (kept_ >= 0 && nowhere >= 0) ::dup2(nowhere, STDERR_FILENO);
        if (nowhere >= 0) ::close(nowhere);
    }
    Hush(const Hush&) = delete;
    Hush& operator=(const Hush&) = delete;
    ~Hush() {
        if (kept_ < 0) return;
        ::dup2(kept_, STDERR_FILENO);
        ::close(kept_);
    }

private:
    int kept_;
};

}  // namespace

std::unique_ptr<rt::AudioDevice> open_speakers() {
    std::unique_ptr<AlOutput> speakers;
    {
        const Hush hush;
        // Mixing at least once a step keeps a shot's sound on the frame of its flash.
        speakers = AlOutput::open(alcOpenDevice(nullptr), {ALC_REFRESH, 100});
    }
    return speakers;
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
