/*
 * Ties the life of an OpenAL source or buffer name to that of a C++ object.
 */
#pragma once

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace platform {

/// Owns one OpenAL source or buffer.
template <auto generate, auto release>
class AlObject {
public:
    AlObject() { generate(1, &name_); }
    ~AlObject() { release(1, &name_); }
    // A copy would release the same name twice, so containers must build these in place.
    AlObject(const AlObject&) = delete;
    AlObject& operator=(const AlObject&) = delete;

    ALuint name() const { return name_; }

private:
    ALuint name_ = 0;
};

using AlSource = AlObject<alGenSources, alDeleteSources>;
using AlBuffer = AlObject<alGenBuffers, alDeleteBuffers>;

}  // namespace platform
