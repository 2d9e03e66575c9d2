/*
 * Checks the mixer's decisions without any real sound: which voices reach the device on a step,
 * with what gain and position, and when they end. The fixture's device just keeps the last list of
 * voices it was given, and a bank of three invented sounds supplies known lengths. Time moves only
 * through step, at 60 steps a second, so durations in seconds or milliseconds turn into exact step
 * counts. The last test loads sound banks from a scratch folder instead.
 */
#include "runtime/audio/mixer.hpp"

#include <gmock/gmock.h>

#include "rehearsal/scratch_folder.hpp"
#include "runtime/fatal_error.hpp"

namespace rt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr auto music = SoundId::named("music");
constexpr auto shot = SoundId::named("shot");
constexpr auto hum = SoundId::named("hum");

struct Ears : AudioDevice {
    // The span only borrows the voices, so they are copied to be examined after the step.
    void play(std::span<const AudibleVoice> now) override { voices.assign(now.begin(), now.end()); }

    std::vector<AudibleVoice> voices;
};

struct Mixing : testing::Test {
    void run(int steps) {
        for (int i = 0; i < steps; ++i) mixer.step(&ears);
    }

    // Asking costs a step: the names are those of the voices in the step run here, which has to be
    // counted in any test that relies on timing.
    std::vector<std::string> heard() {
        run(1);
        std::vector<std::string> names;
        for (const AudibleVoice& voice : ears.voices) names.push_back(voice.sound->name);
        return names;
    }

    SoundBank bank{
        {{"music", SoundGroup::music, 10}, {"shot", SoundGroup::effects, 0.505}, {"hum", SoundGroup::effects, 1}}};
    Mixer mixer{bank};
    Ears ears;
};

TEST_F(Mixing, ASoundEndsOnTheSameStepWithOrWithoutADevice) {
    struct Case {
        Playback playback;
        int steps;
    };
    // A length is rounded up to whole steps: 0.505 s * 60 = 30.3 gives 31, double pitch 15.15
    // gives 16, and an offset of 0.4 leaves 0.105 s, 6.3 steps, which gives 7.
    for (const auto& [playback, expected] : {Case{{}, 31}, Case{{.pitch = 2}, 16}, Case{{.offset = 0.4}, 7}}) {
        for (Ears* device : {&ears, static_cast<Ears*>(nullptr)}) {
            const Voice voice = mixer.play(shot, playback);
            int steps = 0;
            for (; mixer.is_playing(voice); ++steps) mixer.step(device);
            EXPECT_EQ(steps, expected);
        }
    }
}

TEST_F(Mixing, ASoundStoppedInTheStepOfItsStartIsNeverHeard) {
    mixer.play(music, {.loop = true});
    mixer.stop(music);
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(Mixing, AFadeSetAgainOnEveryStepStillEndsOnTime) {
    int steps = 0;
    // The gain belongs to the sound, so it can fade with no voice playing. Repeating the same
    // target must not restart the fade, or it would never reach 0; the limit of 1000 then ends the
    // loop.
    for (; mixer.gain(music) > 0 && steps < 1000; ++steps) {
        mixer.set_gain(music, 0, 1000);
        run(1);
    }
    EXPECT_EQ(steps, 60);
}

TEST_F(Mixing, ANewFadeTakesOverFromWhereTheOldOneHadGot) {
    mixer.set_gain(music, 0, 1000);
    run(30);
    mixer.set_gain(music, 1, 500);
    run(15);
    // 30 of 60 steps bring the gain down to 0.5, and 15 of the next fade's 30 steps cover half the
    // way from there to 1.
    EXPECT_NEAR(mixer.gain(music), 0.75, 1e-9);

    mixer.set_gain(music, 1);
    EXPECT_EQ(mixer.gain(music), 1);
}

TEST_F(Mixing, GainsMultiplyIntoAnAttenuationThatIsCappedAtOne) {
    mixer.set_listener({100, 100});
    mixer.set_gain(hum, 0.5);
    const Voice voice = mixer.play_at(hum, {}, {2000, 500, 10}, {.loop = true, .gain = 0.5});

    // The sound's 0.5 times the voice's 0.5 is 0.25, which holds up to the reference of 2000 from
    // the listener. At 2200 it is multiplied by 1.1^-10, giving 0.0964, and at 3000 by 1.5^-10,
    // giving 0.0043.
    for (const auto& [away, gain] : {std::pair{0.0, 0.25}, {2000, 0.25}, {2200, 0.0964}, {3000, 0.0043}}) {
        mixer.set_position(voice, {100, 100 + away});
        run(1);
        EXPECT_NEAR(ears.voices.at(0).gain, gain, 1e-4) << away;
    }
}

TEST_F(Mixing, EachGroupIsSilencedAloneAndRunsOnMeanwhile) {
    mixer.play(music, {.loop = true});
    mixer.play(hum, {.loop = true});

    mixer.set_group_gain(SoundGroup::music, 0);
    run(59);
    EXPECT_THAT(heard(), ElementsAre("hum"));

    mixer.set_group_gain(SoundGroup::music, 1);
    mixer.set_group_gain(SoundGroup::effects, 0);
    ASSERT_THAT(heard(), ElementsAre("music"));
    // 59 steps and the first hearing make 60, so in the 61st the music stands at exactly one
    // second although it was silent until then.
    EXPECT_NEAR(ears.voices[0].seconds, 1, 1e-9);
}

TEST_F(Mixing, TheLowestPriorityGivesWayButNeverTheMusic) {
    mixer.play(music, {.priority = 0, .loop = true});
    mixer.play(hum, {.priority = 4, .loop = true});
    // A larger number wins a place: the shots at 5 push out the hum at 4, while the music stays in
    // spite of its 0.
    for (int i = 0; i < 100; ++i) mixer.play(shot, {.priority = 5});

    const auto crowded = heard();
    EXPECT_EQ(crowded.size(), AudioDevice::max_voices);
    EXPECT_EQ(std::ranges::count(crowded, "music"), 1);
    EXPECT_EQ(std::ranges::count(crowded, "hum"), 0);

    // With the hearing above this makes 31 steps, the whole length of a shot. The hum had lost
    // only its place at the device and is heard again.
    run(30);
    EXPECT_THAT(heard(), UnorderedElementsAre("music", "hum"));
}

TEST_F(Mixing, SoundsOutOfEarshotTakeNoVoiceFromThoseNearby) {
    // Their high priority must not count, because they are inaudible at this distance.
    for (int i = 0; i < 100; ++i) mixer.play_at(hum, {5000, 0}, {1000, 100}, {.priority = 15, .loop = true});
    mixer.play(shot);
    EXPECT_THAT(heard(), ElementsAre("shot"));
}

TEST_F(Mixing, ThePauseMenuHoldsWhatWasPlayingAndLeavesOtherPausesAlone) {
    mixer.play(music, {.loop = true});
    mixer.pause(music);
    mixer.play(shot);
    mixer.pause_all();
    mixer.play(hum, {.loop = true});
    run(100);
    EXPECT_THAT(heard(), ElementsAre("hum"));
    // The shot would have ended after 31 steps, but being held stops its time, so it is still
    // listed after 100.
    EXPECT_THAT(mixer.playing_names(), ElementsAre("hum", "music", "shot"));
    EXPECT_THAT(mixer.paused_names(), ElementsAre("music", "shot"));

    mixer.resume_all();
    EXPECT_THAT(heard(), UnorderedElementsAre("hum", "shot"));
    // The music was paused by itself before pause_all, so resume_all does not release it.
    EXPECT_TRUE(mixer.is_paused(music));
}

TEST_F(Mixing, LeavingARoomOrAPauseStopsOnlyWhatBelongedToIt) {
    mixer.play(music, {.loop = true});
    mixer.play(hum, {.loop = true});
    mixer.play(shot);
    mixer.stop_effect_loops();
    // Only the hum is both an effect and a loop; the music loops in another group, and the shot
    // ends by itself.
    EXPECT_THAT(mixer.playing_names(), ElementsAre("music", "shot"));

    mixer.pause_all();
    mixer.play(hum);
    // The hum started after pause_all and so is not among the held sounds.
    mixer.stop_held();
    EXPECT_THAT(mixer.playing_names(), ElementsAre("hum"));
}

TEST(SoundBank, RefusesAMissingIndexABrokenLineAndAMissingFile) {
    const ScratchFolder baked;
    EXPECT_THROW(SoundBank::load(baked.path()), FatalError);

    baked.write("sounds/here.ogg", "");
    // Each index has a single flaw: "soon" is not a number of seconds though its file exists, and
    // the second line is well formed but names a file that does not.
    for (const char* index : {"snd_a effects soon here.ogg\n", "snd_a effects 1.5 gone.ogg\n"}) {
        baked.write("sounds/index.txt", index);
        EXPECT_THROW(SoundBank::load(baked.path()), FatalError) << index;
    }
}

}  // namespace
}  // namespace rt
