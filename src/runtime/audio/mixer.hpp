#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/geometry.hpp"
#include "runtime/id.hpp"

namespace rt {

class AudioDevice;

enum class SoundGroup { music, effects };

/// The name, length and group of every baked sound.
class SoundBank {
public:
    /// Reads what the bake wrote under `baked`. Throws `FatalError`.
    static SoundBank load(const std::filesystem::path& baked);
};

/// One playing of a sound. Goes stale, harmlessly, when that ends.
struct Voice {
    std::uint64_t serial = 0;

    explicit operator bool() const { return serial != 0; }
    bool operator==(const Voice&) const = default;
};

struct Playback {
    int priority = 5;
    bool loop = false;
    double gain = 1;
    double offset = 0;  ///< Seconds into the sound.
    double pitch = 1;
};

/// Beyond `reference` a sound fades as (distance / reference) to the power of minus `factor`.
struct Falloff {
    double reference = 0;
    double maximum = 0;
    double factor = 10;
};

/// What is playing and how loud. It keeps time in steps, so the game plays the same with or without a device.
class Mixer {
public:
    explicit Mixer(const SoundBank& bank);

    Voice play(SoundId sound, const Playback& playback = {});
    Voice play_at(SoundId sound, Vec2 position, Falloff falloff, const Playback& playback = {});

    // Given a sound, these act on every voice of it. A paused voice still counts as playing.
    void stop(SoundId sound);
    void stop(Voice voice);
    void pause(SoundId sound);
    void pause(Voice voice);
    void resume(SoundId sound);
    void resume(Voice voice);
    bool is_playing(SoundId sound) const;
    bool is_playing(Voice voice) const;
    bool is_paused(SoundId sound) const;

    /// A sound's gain outlasts its voices and multiplies theirs.
    void set_gain(SoundId sound, double gain, double milliseconds = 0);
    void set_gain(Voice voice, double gain, double milliseconds = 0);
    double gain(SoundId sound) const;
    double gain(Voice voice) const;
    void set_pitch(Voice voice, double pitch);
    void set_position(Voice voice, Vec2 position);

    void stop_all();
    void pause_all();
    void resume_all();
    /// Stops the loops of the effects group: the hums and engines that belong to a room.
    void stop_effect_loops();

    void set_group_gain(SoundGroup group, double gain);
    double group_gain(SoundGroup group) const;
    void set_listener(Vec2 position);

    /// Advances voices and fades by one step and tells `device`, if there is one, what has changed.
    void step(AudioDevice* device);

    std::vector<std::string> playing_names() const;
};

}  // namespace rt
