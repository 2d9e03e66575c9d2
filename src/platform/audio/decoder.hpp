#pragma once

#include <filesystem>
#include <memory>

#include <sndfile.h>

#include "platform/audio/al.hpp"

namespace platform {

/// Reads a sound file into OpenAL buffers, all at once or a piece at a time.
class Decoder {
public:
    /// Throws `rt::FatalError` when the file is not a sound.
    Decoder(const std::filesystem::path& file, bool loop);

    sf_count_t frames() const { return info_.frames; }
    void seek(double seconds);

    /// Fills `buffer` with up to `frames` of what comes next. False once nothing is left, which a loop never reaches.
    bool fill(ALuint buffer, sf_count_t frames);

private:
    SF_INFO info_{};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file_;
    bool loop_;
};

}  // namespace platform
