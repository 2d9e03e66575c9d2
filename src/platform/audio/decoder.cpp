/*
 * Decodes a sound file with libsndfile into float samples and hands them to OpenAL; the open file
 * keeps the read position, so a seek decides where the next fill begins.
 */
#include "platform/audio/decoder.hpp"

#include <algorithm>
#include <vector>

#include "runtime/fatal_error.hpp"

namespace platform {

Decoder::Decoder(const std::filesystem::path& file, bool loop)
    : file_(sf_open(file.c_str(), SFM_READ, &info_), sf_close), loop_(loop) {
    if (!file_ || info_.frames <= 0 || info_.frames == SF_COUNT_MAX || info_.channels > 2) {
        throw rt::FatalError("the sound " + file.string() + " is broken");
    }
}

void Decoder::seek(double seconds) {
    const auto frame = static_cast<sf_count_t>(seconds * info_.samplerate);
    if (frame > 0) sf_seek(file_.get(), std::min(frame, info_.frames - 1), SEEK_SET);
}

bool Decoder::fill(ALuint buffer, sf_count_t frames) {
    std::vector<float> samples(static_cast<std::size_t>(frames * info_.channels));
    sf_count_t got = sf_readf_float(file_.get(), samples.data(), frames);
    if (loop_ && got < frames) {
        sf_seek(file_.get(), 0, SEEK_SET);
        // The count is in frames, but the samples hold one float per channel: after 300 stereo
        // frames the wrapped part starts at float 600. A second short read just leaves the buffer
        // shorter.
        got += sf_readf_float(file_.get(), samples.data() + got * info_.channels, frames - got);
    }
    if (got <= 0) return false;

    alBufferData(buffer, info_.channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(got * info_.channels * sizeof(float)), info_.samplerate);
    return true;
}

}  // namespace platform
