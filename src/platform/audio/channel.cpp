/*
 * Plays one voice on one OpenAL source, either from a buffer decoded whole or from a queue that is
 * refilled on each follow. The owner calls follow while the voice lasts and fade_away once it is
 * gone.
 */
#include "platform/audio/channel.hpp"

#include <cmath>
#include <numbers>

namespace platform {

Channel::Stream::Stream(const rt::AudibleVoice& voice) : decoder(voice.sound->file, voice.loop) {
    decoder.seek(voice.seconds);
    for (const AlBuffer& buffer : buffers) spare.push_back(buffer.name());
}

Channel::Channel(const rt::AudibleVoice& voice, const AlBuffer* decoded) {
    constexpr float highest_gain = 2;

    const ALuint source = source_.name();
    // OpenAL caps a source's gain at 1 by default, which would flatten louder voices.
    alSourcef(source, AL_MAX_GAIN, highest_gain);
    place(voice);
    if (decoded == nullptr) {
        stream_.emplace(voice);
        feed_stream();
        return;
    }
    alSourcei(source, AL_BUFFER, static_cast<ALint>(decoded->name()));
    alSourcei(source, AL_LOOPING, voice.loop ? AL_TRUE : AL_FALSE);
    alSourcef(source, AL_SEC_OFFSET, static_cast<float>(voice.seconds));
    alSourcePlay(source);
}

void Channel::follow(const rt::AudibleVoice& voice) {
    steps_without_voice_ = 0;
    place(voice);
    if (stream_) feed_stream();
}

bool Channel::fade_away() {
    constexpr int steps_to_silence = 3;

    alSourcef(source_.name(), AL_GAIN, 0);
    // The count passes 3 on the fourth call in a row; a follow in between starts it again.
    return ++steps_without_voice_ > steps_to_silence;
}

void Channel::place(const rt::AudibleVoice& voice) {
    constexpr double speaker_angle = std::numbers::pi / 6;

    const auto angle = static_cast<float>(voice.pan * speaker_angle);
    // The source sits on a unit circle before the listener: a pan of 1 is 30 degrees, at (0.5, 0,
    // -0.87).
    alSource3f(source_.name(), AL_POSITION, std::sin(angle), 0, -std::cos(angle));
    alSourcef(source_.name(), AL_GAIN, static_cast<float>(voice.gain));
    alSourcef(source_.name(), AL_PITCH, static_cast<float>(voice.pitch));
}

void Channel::feed_stream() {
    constexpr sf_count_t frames_per_buffer = 4096;
    constexpr int most_buffers_a_step = 3;  // spreads the first filling over several steps

    const ALuint source = source_.name();
    ALint played = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
    // emplace_back makes an empty slot, and OpenAL writes the freed buffer's name into it.
    for (; played > 0; --played) alSourceUnqueueBuffers(source, 1, &stream_->spare.emplace_back());

    int queued = 0;
    for (; queued < most_buffers_a_step && !stream_->spare.empty(); ++queued) {
        // At the end of the sound nothing is filled, and the buffer stays spare.
        if (!stream_->decoder.fill(stream_->spare.back(), frames_per_buffer)) break;
        alSourceQueueBuffers(source, 1, &stream_->spare.back());
        stream_->spare.pop_back();
    }

    // A source that ran dry has stopped by itself.
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    // Played buffers were taken off above, so a restart plays just the new ones. With nothing
    // queued, a finished sound stays stopped.
    if (queued > 0 && state != AL_PLAYING) alSourcePlay(source);
}

}  // namespace platform
