/*
 * Brings a rendered sound to its declared loudness and refuses one that cannot be played well. The
 * samples are mixed down if need be, checked, then looped or trimmed, and only then measured,
 * since folding and trimming both change the loudness. The peak and the loop's seam are tested
 * last, on the levels that the game will play.
 */
#include "bake_sounds/master.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

#include <fmt/core.h>

namespace sound_bake {
namespace {

// For amplitudes, not powers: 20 dB is a factor of 10, and -20 dB is 0.1.
double from_decibels(double decibels) {
    return std::pow(10, decibels / 20);
}

float peak(const Audio& audio) {
    float highest = 0;
    for (const float sample : audio.samples) highest = std::max(highest, std::abs(sample));
    return highest;
}

// A second-order filter whose coefficients are already divided by a0. It remembers the past in z1
// and z2, so one instance must serve one channel only, and z1 has to be updated while z2 is still
// the old value.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0;
    double z2 = 0;

    double operator()(double in) {
        const double out = b0 * in + z1;
        z1 = b1 * in - a1 * out + z2;
        z2 = b2 * in - a2 * out;
        return out;
    }
};

/// The power of each frame as the ear weighs it: the K-weighting of ITU-R BS.1770, worked out for our sample rate.
std::vector<double> heard_power(const Audio& audio) {
    std::vector<double> power(audio.frames());
    for (std::size_t channel = 0; channel < audio.channels; ++channel) {
        // Made anew for each channel, so that both filters start from rest.
        Biquad head{1.530841230, -2.650979995, 1.169079080, -1.663655113, 0.712595428};
        Biquad low_cut{1, -2, 1, -1.989169674, 0.989199036};
        for (std::size_t frame = 0; frame < power.size(); ++frame) {
            const double weighted = low_cut(head(audio.samples[frame * audio.channels + channel]));
            power[frame] += weighted * weighted;
        }
    }
    return power;
}

// Expects exactly two interleaved channels.
Audio to_mono(const Audio& stereo) {
    Audio mono{.channels = 1, .samples = std::vector<float>(stereo.frames())};
    for (std::size_t frame = 0; frame < mono.samples.size(); ++frame) {
        mono.samples[frame] = std::midpoint(stereo.samples[2 * frame], stereo.samples[2 * frame + 1]);
    }
    return mono;
}

/// What still rings when the loop ends is what the next time round starts over.
void fold_tail(Audio& audio, double loop_seconds) {
    // A whole number of frames, so the remainder below keeps left on left and right on right. In a
    // stereo loop of 2 seconds, 176400 samples, sample 176401 is added to sample 1. A rendering
    // shorter than the loop is filled up with zeros.
    const std::size_t length = std::lround(loop_seconds * frames_per_second) * audio.channels;
    for (std::size_t at = length; at < audio.samples.size(); ++at) audio.samples[at % length] += audio.samples[at];
    audio.samples.resize(length);
}

void cut_silence(Audio& audio) {
    constexpr double unheard_decibels = -56;
    constexpr std::size_t fade_frames = frames_per_second / 25;

    // Relative to the sound's own peak, about 0.0016 of it, so a quiet sound is not cut sooner
    // than a loud one. The search from the end stops at the peak sample at the latest.
    const double floor = peak(audio) * from_decibels(unheard_decibels);
    std::size_t end = audio.samples.size();
    while (std::abs(audio.samples[end - 1]) < floor) --end;

    const std::size_t fade_start = end / audio.channels;
    // The fade of 1764 frames begins where the audible part ends. It may reach past the old end,
    // where it fades zeros.
    audio.samples.resize((fade_start + fade_frames) * audio.channels);
    for (std::size_t at = fade_start * audio.channels; at < audio.samples.size(); ++at) {
        const std::size_t frame = at / audio.channels;
        audio.samples[at] *= 1 - static_cast<float>(frame - fade_start) / fade_frames;
    }
}

/// A click is a step across the seam far larger than any step in the moments on either side of it.
bool jumps_at_seam(const Audio& audio) {
    constexpr std::size_t frames_around = frames_per_second / 200;
    constexpr float times_larger = 2;
    constexpr float unheard_step = 0.002F;

    const std::size_t size = audio.samples.size();
    // The step from the frame before in the same channel, wrapping round, so that the first frame
    // is compared with the last.
    const auto step_into = [&](std::size_t at) {
        return std::abs(audio.samples[at % size] - audio.samples[(at + size - audio.channels) % size]);
    };
    for (std::size_t channel = 0; channel < audio.channels; ++channel) {
        float usual = 0;
        for (std::size_t frame = 1; frame < std::min(frames_around, audio.frames()); ++frame) {
            const std::size_t away = frame * audio.channels;
            usual = std::max({usual, step_into(channel + away), step_into(channel + size - away)});
        }
        // The fixed allowance keeps near silence from being refused: a usual step of 0.01 allows
        // 0.022 at the seam, and one of 0 still allows 0.002.
        if (step_into(channel) > usual * times_larger + unheard_step) return true;
    }
    return false;
}

}  // namespace

double loudness(const Audio& audio, bool loop) {
    const std::vector<double> power = heard_power(audio);
    // A sound shorter than the window is still divided by the whole of it, so a burst of 882
    // frames reads 10 dB below its own average.
    const std::size_t window = loop ? power.size() : frames_per_second / 5;
    double sum = 0;
    double loudest = 0;
    for (std::size_t frame = 0; frame < power.size(); ++frame) {
        // A running sum: the frame that leaves the window is taken off as the new one comes in.
        sum += power[frame] - (frame >= window ? power[frame - window] : 0);
        loudest = std::max(loudest, sum);
    }
    return 10 * std::log10(loudest / static_cast<double>(window)) - 0.691;
}

Audio master(Audio rendered, const Score& score) {
    constexpr double silence_decibels = -70;
    constexpr double ceiling_decibels = -1;  // Vorbis overshoots a little

    Audio audio = score.stereo ? std::move(rendered) : to_mono(rendered);
    // This has to come before the peak test, because std::max in peak() passes over a NaN.
    if (!std::ranges::all_of(audio.samples, [](float sample) { return std::isfinite(sample); })) {
        throw std::runtime_error("a filter blew up");
    }
    // Silence would give a loudness of minus infinity below, and so an endless gain.
    if (peak(audio) < from_decibels(silence_decibels)) throw std::runtime_error("is silent");

    const bool loop = score.loop_seconds > 0;
    loop ? fold_tail(audio, score.loop_seconds) : cut_silence(audio);

    // A sound measured at -26 with -20 declared is raised by 6 dB, about twice the amplitude.
    const auto gain = static_cast<float>(from_decibels(score.loudness - loudness(audio, loop)));
    for (float& sample : audio.samples) sample *= gain;

    // Nothing is limited or turned down here. A peak of 1.0 is 1 dB over the ceiling, and the
    // score is refused.
    if (const double over = 20 * std::log10(peak(audio)) - ceiling_decibels; over > 0) {
        throw std::runtime_error(fmt::format("clips by {:.1f} dB at loudness {}", over, score.loudness));
    }
    if (loop && jumps_at_seam(audio)) throw std::runtime_error("jumps at the seam of its loop");
    return audio;
}

}  // namespace sound_bake
