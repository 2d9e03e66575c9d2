/*
 * Bakes small scores in a scratch folder and checks what was rendered, what the runtime loads and
 * which scores are refused. The fixture supplies one orchestra; each test writes scores beside it
 * and calls bake, whose result is the number of sounds rendered. The mastering tests skip the
 * folder and feed a generated sine straight to master.
 */
#include <array>
#include <cmath>
#include <numbers>

#include <gmock/gmock.h>

#include "bake_sounds/bake.hpp"
#include "bake_sounds/master.hpp"
#include "rehearsal/scratch_folder.hpp"
#include "runtime/audio/sound_bank.hpp"
#include "runtime/baked_file.hpp"

namespace sound_bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct SoundBake : testing::Test {
    static constexpr std::string_view orchestra =
        "ksmps = 10\ninstr Tone\naTone oscili p4, p5\nouts aTone, aTone\nendin\n";

    SoundBake() { folder.write("assets/sounds/tone.orc", orchestra); }

    void write(const std::string& name, const std::string& score) const {
        folder.write("assets/sounds/test/" + name + ".sco", "; A test tone.\n" + score + "\n");
    }

    // The cache folder is the same for whichever build is named, so a second build folder finds
    // the sounds already rendered and the count is 0.
    int bake(const std::string& build = "build") const {
        const auto& root = folder.path();
        return bake_all({root / "assets", root / build, root / build, root / "cache"});
    }

    ScratchFolder folder;
};

TEST_F(SoundBake, RendersOnlyWhatNoBuildHasRenderedBefore) {
    write("snd_beep", "; loudness -20\ni \"Tone\" 0 0.3 0.5 440");
    write("snd_hum", "; loudness -30, loop 0.5\ni \"Tone\" 0 0.5 0.5 100");
    EXPECT_EQ(bake(), 2);
    EXPECT_EQ(bake(), 0);
    EXPECT_EQ(bake("other_build"), 0);

    const auto header = folder.path() / "build/sounds.hpp";
    const auto written = last_write_time(header);
    write("snd_beep", "; loudness -20\ni \"Tone\" 0 0.6 0.5 440");
    EXPECT_EQ(bake(), 1);
    // A longer beep changes the sound but not the list of names, and the header must keep its time
    // stamp.
    EXPECT_EQ(last_write_time(header), written);

    const auto bank = rt::SoundBank::load(folder.path() / "build");
    EXPECT_NEAR(bank[rt::SoundId::named("snd_beep")].seconds, 0.6, 0.05);
    EXPECT_EQ(bank[rt::SoundId::named("snd_hum")].seconds, 0.5);

    // The orchestra is shared, so any change to it makes each remaining score render again. With
    // the hum's score removed, that is one.
    folder.write("assets/sounds/tone.orc", std::string(orchestra) + "; retuned\n");
    remove(folder.path() / "assets/sounds/test/snd_hum.sco");
    EXPECT_EQ(bake(), 1);
    EXPECT_THAT(rt::read_file(header), AllOf(HasSubstr("snd_beep"), testing::Not(HasSubstr("snd_hum"))));
}

TEST_F(SoundBake, RefusesAFaultyScoreByName) {
    const auto faults = std::to_array<std::pair<std::string, std::string>>({
        {"; loudness -20\ni \"Tone\" 0 0.3 0 440", "is silent"},
        {"; loudness -1\ni \"Tone\" 0 0.3 0.5 440", "clips"},
        {"; loudness -20, loop 0.5\ni \"Tone\" 0 0.5 0.5 100.5", "jumps at the seam"},
        {"; loudness -20\ni \"Tone\" 0 0.3 0.5 440\ni \"Tune\" 0 0.3 0.5 440", "Tune"},
        {"; loudness -20\ni \"Tone\" 0 0.3 0.5", "Csound says"},
        {"; loudness -20, lop 2\ni \"Tone\" 0 0.3 0.5 440", "lop"},
        {"i \"Tone\" 0 0.3 0.5 440", "line 2"},
    });
    for (const auto& [score, complaint] : faults) {
        write("snd_faulty", score);
        EXPECT_THAT([&] { bake(); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("snd_faulty.sco"), HasSubstr(complaint))))
            << score;
    }
}

// Left and right are interleaved, so each frame adds two equal samples.
Audio stereo_kilohertz(double seconds) {
    Audio audio{.channels = 2};
    for (int frame = 0; frame < seconds * frames_per_second; ++frame) {
        const auto sample = static_cast<float>(std::sin(2 * std::numbers::pi * 1000 * frame / frames_per_second));
        audio.samples.insert(audio.samples.end(), {sample, sample});
    }
    return audio;
}

TEST(Mastering, MeetsTheDeclaredLoudness) {
    // By the definition of the unit, a stereo sine of 1 kHz at -20 LUFS peaks 20 dB under full scale.
    const Audio mastered = master(stereo_kilohertz(1), {.loudness = -20, .stereo = true});
    // 20 dB under full scale is 10^(-20/20) = 0.1.
    EXPECT_NEAR(std::ranges::max(mastered.samples), 0.1, 0.001);
}

TEST(Mastering, ALoopsTailRingsOnOverItsStart) {
    // The quarter second beyond the loop is laid over its start. One second holds 1000 whole
    // cycles, so the tail falls in phase and doubles the level there.
    const Audio loop = master(stereo_kilohertz(1.25), {.loudness = -20, .loop_seconds = 1});
    ASSERT_EQ(loop.samples.size(), frames_per_second);

    // Half a second is 500 cycles, so both samples have the same phase. Taking them near a crest
    // keeps the division away from zero.
    constexpr int crest = 11;
    EXPECT_NEAR(loop.samples[crest] / loop.samples[frames_per_second / 2 + crest], 2, 0.01);
}

}  // namespace
}  // namespace sound_bake
