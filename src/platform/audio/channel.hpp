#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/audio/al.hpp"
#include "platform/audio/decoder.hpp"
#include "runtime/audio/audio_device.hpp"

namespace platform {

/// One voice on an OpenAL source, from its start until it has been silenced.
class Channel {
public:
    /// Plays `decoded`, or streams the voice's file when there is none.
    Channel(const rt::AudibleVoice& voice, const AlBuffer* decoded);

    void follow(const rt::AudibleVoice& voice);

    /// Called on each step without its voice. True once the gain has had time to reach zero, so that it can go unheard.
    bool fade_away();

private:
    struct Stream {
        explicit Stream(const rt::AudibleVoice& voice);

        Decoder decoder;
        std::array<AlBuffer, 16> buffers;  // a second and a half, to ride out a slow room change
        std::vector<ALuint> spare;
    };

    void place(const rt::AudibleVoice& voice);
    void feed_stream();

    std::optional<Stream> stream_;  // before the source, which must let go of the buffers first
    AlSource source_;
    int steps_without_voice_ = 0;
};

}  // namespace platform
