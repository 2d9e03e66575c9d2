/*
 * Plays baked sounds through a mixer into loopback speakers and measures the frames that come out,
 * so that panning, falloff, fades, looping, pausing and limiting are judged by the final mix. The
 * fixture steps the mixer, takes the mix and boils it down to levels, which the tests mostly
 * compare as ratios between two windows of equal length. The last two tests leave the mixer out:
 * one hands the speakers a broken file directly, the other opens speakers in a process without a
 * sound driver.
 */
#include "platform/audio/speakers.hpp"

#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>

#include "rehearsal/scratch_folder.hpp"
#include "runtime/audio/mixer.hpp"
#include "runtime/fatal_error.hpp"
#include "sounds.hpp"

namespace platform {
namespace {

using Mix = std::vector<LoopbackSpeakers::Frame>;

struct Levels {
    double left = 0;
    double right = 0;
    double peak = 0;

    // Left and right end up as root mean squares, and peak as the largest magnitude on either
    // side. The mix must hold at least one frame, since an empty one would divide zero by zero.
    explicit Levels(const Mix& mix) {
        for (const auto [l, r] : mix) {
            left += l * l;
            right += r * r;
            peak = std::max({peak, std::abs(double{l}), std::abs(double{r})});
        }
        left = std::sqrt(left / static_cast<double>(mix.size()));
        right = std::sqrt(right / static_cast<double>(mix.size()));
    }

    double both() const { return std::hypot(left, right); }
};

struct Speakers : testing::Test {
    Mix mix(int steps) {
        for (int i = 0; i < steps; ++i) mixer.step(&speakers);
        return speakers.take_mix();
    }

    Levels hear(int steps) { return Levels(mix(steps)); }

    // The five steps after stopping are mixed and thrown away, so that the tail of the previous
    // sound is not measured with the new one.
    Levels hear_air_at(rt::Vec2 position) {
        mixer.stop_all();
        mix(5);
        mixer.play_at(vk::snd_air, position, {2000, 500, 10}, {.loop = true});
        return hear(30);
    }

    rt::SoundBank bank = rt::SoundBank::load(VK_BAKED_DIR);
    rt::Mixer mixer{bank};
    LoopbackSpeakers speakers;
};

TEST_F(Speakers, ASoundLeansToItsSideAndIsStillHeardInBothEars) {
    const Levels middle = hear_air_at({0, 400});
    EXPECT_NEAR(middle.left / middle.right, 1, 0.01);

    const Levels right = hear_air_at({1400, 0});
    EXPECT_GT(right.right / right.left, 1.5);
    EXPECT_LT(right.right / right.left, 4);

    const Levels left = hear_air_at({-1400, 0});
    EXPECT_NEAR(left.left, right.right, 1e-3);
}

TEST_F(Speakers, ASoundIsWholeWithinItsReferenceAndFallsSteeplyBeyond) {
    const double near = hear_air_at({0, 0}).both();
    EXPECT_GT(near, 0.01);
    EXPECT_NEAR(hear_air_at({0, 2000}).both() / near, 1, 0.01);
    // Beyond the reference of 2000 the gain is (distance / 2000) to the power of -10, so 2400
    // gives 1.2^-10, about 0.16.
    EXPECT_NEAR(hear_air_at({0, 2400}).both() / near, 0.16, 0.01);
    EXPECT_LT(hear_air_at({0, 5000}).peak, 1e-5);
}

TEST_F(Speakers, AFadeGoesDownEvenlyToSilence) {
    constexpr int loop_steps = 120;
    mixer.play(vk::snd_laser, {.loop = true});
    const double whole = hear(loop_steps).both();

    mixer.set_gain(vk::snd_laser, 0, 4000);
    // 4000 ms are 240 steps, so this window sees the gain fall from 1 to 0.5. The root mean square
    // of that ramp is sqrt((1 + 0.5 + 0.25) / 3), about 0.76; the next window, from 0.5 to 0,
    // gives sqrt(0.25 / 3), about 0.29.
    EXPECT_NEAR(hear(loop_steps).both() / whole, 0.76, 0.05);
    EXPECT_NEAR(hear(loop_steps).both() / whole, 0.29, 0.05);
    EXPECT_LT(hear(10).peak, 1e-3);
}

TEST_F(Speakers, AStreamedLoopComesRoundToTheVerySameSamples) {
    constexpr int loop_steps = 8 * 60;
    mixer.play(vk::snd_elevator_engine, {.loop = true, .offset = 7.5});
    mix(5);
    const Mix first = mix(loop_steps);
    Mix difference = mix(loop_steps);
    // Only the left side is subtracted, and only the left side is checked below.
    for (std::size_t i = 0; i < first.size(); ++i) difference[i].left -= first[i].left;

    EXPECT_GT(Levels(first).left, 0.01);
    EXPECT_LT(Levels(difference).left, 1e-5);
}

TEST_F(Speakers, PausedMusicGoesOnFromWhereItWas) {
    mixer.play(vk::snd_music_boss, {.loop = true});
    mix(65);
    const Mix unbroken = mix(20);

    mixer.stop_all();
    mixer.play(vk::snd_music_boss, {.loop = true});
    // 60 steps before the pause and 5 after it add up to the 65 that came before the unbroken
    // window, so both windows cover the same music only if the paused steps did not advance it.
    mix(60);
    mixer.pause_all();
    mix(5);
    EXPECT_LT(hear(30).peak, 1e-5);
    mixer.resume_all();
    mix(5);
    EXPECT_NEAR(hear(20).both() / Levels(unbroken).both(), 1, 0.005);
}

TEST_F(Speakers, AFightFarLouderThanAnyInTheGameDoesNotClip) {
    mixer.play(vk::snd_music_boss, {.priority = 0, .loop = true, .offset = 60});
    mixer.play(vk::snd_charge, {.loop = true});
    for (int volley = 0; volley < 12; ++volley) {
        for (const rt::SoundId sound : {vk::snd_bullet_shot, vk::snd_enemy_hit_critical, vk::snd_boss_bug_roar,
                                        vk::snd_explosion_barrel, vk::snd_explosion_barrel, vk::snd_exploder_blast}) {
            mixer.play(sound);
        }
        const double peak = hear(8).peak;
        // The lower bound keeps the limiter from passing by simply making everything quiet.
        EXPECT_GT(peak, 0.5);
        EXPECT_LT(peak, 1.00001);  // the limiter aims at 1 and rounds
    }
}

TEST_F(Speakers, ABrokenFileIsAFatalError) {
    const ScratchFolder folder;
    const rt::Sound sound{.name = "snd_broken", .seconds = 1, .file = folder.write("broken.ogg", "OggS and no more")};
    const rt::AudibleVoice voice{.serial = 1, .sound = &sound};
    EXPECT_THROW(speakers.play({&voice, 1}), rt::FatalError);
}

TEST(SpeakersDeathTest, AMachineWithoutSoundHasNoSpeakers) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // OpenAL reads its settings once per process
    // The threadsafe style runs the test binary afresh for the child, so the variable is set
    // before OpenAL starts there. The exit code carries the answer, 0 for no speakers, and _Exit
    // skips the destructors and exit handlers.
    const auto exit_with_whether_there_are_any = [] {
        setenv("ALSOFT_DRIVERS", "none-at-all", 1);
        std::_Exit(open_speakers() ? 1 : 0);
    };
    EXPECT_EXIT(exit_with_whether_there_are_any(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace platform
