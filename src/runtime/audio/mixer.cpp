/*
 * Keeps a list of playing voices and picks, once a step, those that the device gets. The play
 * calls append to playing_, the setters change voices in place, and step moves the fades, hands
 * over the audible voices and then moves the clocks, dropping voices that have run out. Clocks
 * also run for voices that are too faint or too many for the device, so is_playing does not depend
 * on what is heard.
 */
#include "runtime/audio/mixer.hpp"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

#include "runtime/steps.hpp"

namespace rt {
namespace {

// Voices below this are not sent to the device, which leaves its places to others.
constexpr double faintest_gain = 0.001;
// Zero and negative pitches are raised to this too, so a running clock moves forward and a voice
// without a loop ends.
constexpr double lowest_pitch = 1.0 / 16;

// A sound at the edge of the view leans to that side but is still heard in both ears.
constexpr double widest_pan = 0.6;
// A sound 750 to the right of the listener gets a pan of 0.3, and from 1500 on it stays at 0.6.
constexpr double widest_pan_distance = 1500;

// With reference 100 and factor 2, a distance of 200 gives 0.25. The early return also covers
// distance 0, which must not be divided by.
double attenuation(const Falloff& falloff, double distance) {
    if (distance <= falloff.reference) return 1;
    return std::pow(falloff.reference / distance, falloff.factor);
}

}  // namespace

// The key is a SoundId or a Voice, told apart by the overloads of Playing::is. A stale voice
// matches nothing, so the change is not made.
template <class Key, class Change>
void Mixer::each_voice_of(Key key, Change change) {
    for (Playing& playing : playing_) {
        if (playing.is(key)) change(playing);
    }
}

template <class Key>
const Mixer::Playing* Mixer::first_of(Key key) const {
    const auto found = std::ranges::find_if(playing_, [key](const Playing& playing) { return playing.is(key); });
    return found == playing_.end() ? nullptr : &*found;
}

Mixer::Mixer(const SoundBank& bank) : bank_(&bank) {}

Voice Mixer::play(SoundId sound, const Playback& playback) {
    // Counting up first makes 1 the first serial and leaves 0 to mean no voice.
    const Voice voice{++last_serial_};
    const Sound& baked = (*bank_)[sound];
    playing_.push_back({.voice = voice,
                        .id = sound,
                        .sound = &baked,
                        .priority = playback.priority,
                        .loop = playback.loop,
                        .seconds = std::clamp(playback.offset, 0.0, baked.seconds),
                        .pitch = std::max(playback.pitch, lowest_pitch),
                        .fader = Fader(playback.gain)});
    return voice;
}

Voice Mixer::play_at(SoundId sound, Vec2 position, Falloff falloff, const Playback& playback) {
    const Voice voice = play(sound, playback);
    // The voice that play has just appended is the last one.
    playing_.back().position = position;
    playing_.back().falloff = falloff;
    return voice;
}

void Mixer::stop(SoundId sound) {
    std::erase_if(playing_, [sound](const Playing& playing) { return playing.is(sound); });
}

void Mixer::stop(Voice voice) {
    std::erase_if(playing_, [voice](const Playing& playing) { return playing.is(voice); });
}

void Mixer::pause(SoundId sound) {
    each_voice_of(sound, [](Playing& playing) { playing.paused = true; });
}

void Mixer::resume(SoundId sound) {
    each_voice_of(sound, [](Playing& playing) { playing.paused = false; });
}

bool Mixer::is_playing(SoundId sound) const {
    return first_of(sound) != nullptr;
}

bool Mixer::is_playing(Voice voice) const {
    return first_of(voice) != nullptr;
}

// One paused or held voice is enough here, while paused_names asks that no voice of the name is
// running.
bool Mixer::is_paused(SoundId sound) const {
    return std::ranges::any_of(playing_,
                               [sound](const Playing& playing) { return playing.is(sound) && !playing.running(); });
}

void Mixer::set_gain(SoundId sound, double gain, double milliseconds) {
    // A sound without a fader gets one at gain 1 here, so its first fade starts from full gain,
    // even before the sound is played.
    sound_faders_[sound].fade_to(gain, milliseconds);
}

void Mixer::set_gain(Voice voice, double gain, double milliseconds) {
    each_voice_of(voice, [&](Playing& playing) { playing.fader.fade_to(gain, milliseconds); });
}

double Mixer::gain(SoundId sound) const {
    const auto found = sound_faders_.find(sound);
    return found == sound_faders_.end() ? 1 : found->second.gain();
}

void Mixer::set_position(Voice voice, Vec2 position) {
    each_voice_of(voice, [&](Playing& playing) {
        // A voice begun with play has no position and stays unplaced: it keeps its full gain and a
        // pan of 0.
        if (playing.position) playing.position = position;
    });
}

void Mixer::stop_all() {
    playing_.clear();
}

void Mixer::pause_all() {
    for (Playing& playing : playing_) playing.held = true;
}

void Mixer::resume_all() {
    for (Playing& playing : playing_) playing.held = false;
}

void Mixer::stop_held() {
    std::erase_if(playing_, [](const Playing& playing) { return playing.held; });
}

void Mixer::stop_effect_loops() {
    std::erase_if(playing_,
                  [](const Playing& playing) { return playing.loop && playing.sound->group == SoundGroup::effects; });
}

void Mixer::set_group_gain(SoundGroup group, double gain) {
    // The enum's value is the index, so a further group needs a larger group_gains_.
    group_gains_[static_cast<std::size_t>(group)] = gain;
}

double Mixer::group_gain(SoundGroup group) const {
    return group_gains_[static_cast<std::size_t>(group)];
}

void Mixer::set_listener(Vec2 position) {
    listener_ = position;
}

// The fades move first so that the device gets this step's gains. The clocks move last so that a
// new voice is sent with its own starting offset, and even a very short one is sent once before it
// is dropped.
void Mixer::step(AudioDevice* device) {
    for (auto& [sound, fader] : sound_faders_) fader.step();
    for (Playing& playing : playing_) playing.fader.step();
    if (device != nullptr) device->play(audible_voices());
    advance_voices();
}

std::vector<std::string> Mixer::playing_names() const {
    std::set<std::string> names;
    for (const Playing& playing : playing_) names.insert(playing.sound->name);
    return {names.begin(), names.end()};
}

std::vector<std::string> Mixer::paused_names() const {
    std::vector<std::string> names = playing_names();
    std::erase_if(names, [&](const std::string& name) {
        return std::ranges::any_of(
            playing_, [&](const Playing& playing) { return playing.running() && playing.sound->name == name; });
    });
    return names;
}

double Mixer::heard_gain(const Playing& playing) const {
    const double near = playing.position ? attenuation(playing.falloff, distance(listener_, *playing.position)) : 1;
    return near * playing.fader.gain() * gain(playing.id) * group_gain(playing.sound->group);
}

double Mixer::pan(const Playing& playing) const {
    if (!playing.position) return 0;
    return widest_pan * std::clamp((playing.position->x - listener_.x) / widest_pan_distance, -1.0, 1.0);
}

std::vector<AudibleVoice> Mixer::audible_voices() const {
    struct Candidate {
        const Playing* playing;
        double gain;

        // Compared from left to right and sorted downwards: music goes before effects, then higher
        // priority, then louder. The serial settles ties in favour of the newer voice. With 2
        // music voices and 38 effects audible, both music voices and the 30 strongest effects fill
        // the 32 places.
        auto claim() const {
            return std::tuple(playing->sound->group == SoundGroup::music, playing->priority, gain,
                              playing->voice.serial);
        }
    };
    std::vector<Candidate> candidates;
    for (const Playing& playing : playing_) {
        const double gain = playing.running() ? heard_gain(playing) : 0;
        if (gain >= faintest_gain) candidates.push_back({&playing, gain});
    }
    std::ranges::sort(candidates, std::greater{}, &Candidate::claim);
    candidates.resize(std::min<std::size_t>(candidates.size(), AudioDevice::max_voices));

    std::vector<AudibleVoice> voices;
    voices.reserve(candidates.size());
    for (const auto& [playing, gain] : candidates) {
        voices.push_back({.serial = playing->voice.serial,
                          .sound = playing->sound,
                          .loop = playing->loop,
                          .seconds = playing->seconds,
                          .gain = gain,
                          .pan = pan(*playing),
                          .pitch = playing->pitch});
    }
    return voices;
}

void Mixer::advance_voices() {
    for (Playing& playing : playing_) {
        if (playing.running()) playing.seconds += playing.pitch / steps_per_second;
        // A loop that runs past its end keeps the excess: 2.1 seconds into a sound of 2 becomes
        // 0.1. The result is below the length, so the erase below spares loops. This needs a
        // length above 0, which SoundBank::load insists on.
        if (playing.loop) playing.seconds = std::fmod(playing.seconds, playing.sound->seconds);
    }
    std::erase_if(playing_, [](const Playing& playing) { return playing.seconds >= playing.sound->seconds; });
}

}  // namespace rt
