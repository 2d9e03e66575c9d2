#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/audio/audio_device.hpp"
#include "runtime/audio/fader.hpp"
#include "runtime/audio/sound_bank.hpp"
#include "runtime/geometry.hpp"
#include "runtime/id.hpp"

namespace rt {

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

/// Beyond `reference` a sound fades as (distance / reference) to the power of minus `factor`. The fall goes on past
/// `maximum`, which clamps nothing.
struct Falloff {
    double reference = 0;
    double maximum = 0;
    double factor = 10;
};

/// What is playing and how loud. It keeps time in steps, so the game plays the same with or without a device.
///
/// Any number of voices may play. The device is given those that can be heard, and when they are too many the effects
/// of lowest priority run on in silence until there is room again.
class Mixer {
public:
    /// `bank` must outlive the mixer and its device.
    explicit Mixer(const SoundBank& bank);

    Voice play(SoundId sound, const Playback& playback = {});
    Voice play_at(SoundId sound, Vec2 position, Falloff falloff, const Playback& playback = {});

    // Given a sound, these act on every voice of it. A paused voice still counts as playing.
    void stop(SoundId sound);
    void stop(Voice voice);
    void pause(SoundId sound);
    void resume(SoundId sound);
    bool is_playing(SoundId sound) const;
    bool is_playing(Voice voice) const;
    bool is_paused(SoundId sound) const;

    /// A sound's gain outlasts its voices and multiplies theirs.
    void set_gain(SoundId sound, double gain, double milliseconds = 0);
    void set_gain(Voice voice, double gain, double milliseconds = 0);
    double gain(SoundId sound) const;
    void set_position(Voice voice, Vec2 position);

    void stop_all();
    /// Holds every voice that is playing now; later ones are heard.
    void pause_all();
    /// Undoes `pause_all` only: a voice that was paused by name stays paused.
    void resume_all();
    /// Stops what `pause_all` holds, for a pause that is left without going back to play.
    void stop_held();
    /// Stops the loops of the effects group: the hums and engines that belong to a room.
    void stop_effect_loops();

    void set_group_gain(SoundGroup group, double gain);
    double group_gain(SoundGroup group) const;
    void set_listener(Vec2 position);

    /// Advances voices and fades by one step and tells `device`, if there is one, what is to be heard.
    void step(AudioDevice* device);

    /// Sorted, each once.
    std::vector<std::string> playing_names() const;
    /// Those of them of which no voice is heard, since every one is paused.
    std::vector<std::string> paused_names() const;

private:
    struct Playing {
        Voice voice;
        SoundId id;
        const Sound* sound = nullptr;
        int priority = 0;
        bool loop = false;
        double seconds = 0;
        double pitch = 1;
        Fader fader;
        std::optional<Vec2> position;
        Falloff falloff;
        bool paused = false;
        bool held = false;

        bool running() const { return !paused && !held; }
        bool is(SoundId other) const { return id == other; }
        bool is(Voice other) const { return voice == other; }
    };

    template <class Key, class Change>
    void each_voice_of(Key key, Change change);
    template <class Key>
    const Playing* first_of(Key key) const;

    double heard_gain(const Playing& playing) const;
    double pan(const Playing& playing) const;
    std::vector<AudibleVoice> audible_voices() const;
    void advance_voices();

    const SoundBank* bank_;
    std::vector<Playing> playing_;
    std::unordered_map<SoundId, Fader> sound_faders_;
    std::array<double, 2> group_gains_{1, 1};
    Vec2 listener_;
    std::uint64_t last_serial_ = 0;
};

}  // namespace rt
