/*
 * Checks props by what the player hears and sees of them: the mixer's playing and paused sounds,
 * the quads of the drawn picture and the state of a skeleton. Two of the tests go on into a second
 * room, whose layout is first replaced by a test hall, so that what they find there comes from the
 * props under test and not from the level's own.
 */
#include <gmock/gmock.h>

#include "art/levels.hpp"
#include "sounds.hpp"
#include "support/test_room.hpp"

namespace vk {
namespace {

TEST(MusicBox, TakesThePlaceOfTheRoomsMusicWhileItPlays) {
    for (const auto& [where, music] : {std::pair(Room::rm_level_1, snd_main), {Room::rm_room_rest_1, snd_room_rest}}) {
        TestRoom room({.as = where, .objects = {"o_music_box 2100 2000"}});
        const Mixer& audio = room.game.audio;
        room.tap(Key::E);
        room.tap(Key::E);  // too soon to count
        // Had the second tap counted, the box would be off again by the checks below. The wait is
        // also long enough for the next tap to count.
        room.step(100);
        EXPECT_TRUE(audio.is_playing(snd_music_box));
        EXPECT_TRUE(audio.is_paused(music));
        EXPECT_EQ(room.game.count(Kind::o_fx_note), 1);

        room.tap(Key::E);
        room.step(40);
        EXPECT_FALSE(audio.is_playing(snd_music_box));
        EXPECT_FALSE(audio.is_paused(music));
        EXPECT_FALSE(room.game.exists(Kind::o_fx_note));
    }
}

TEST(Props, NoneIsHeardInTheNextRoom) {
    TestRoom room(
        {.objects = {"o_music_box 2100 2000", "o_fan_small 2000 1500", "o_panel_gears_1 2400 1500 image_speed=0"}});
    const Mixer& audio = room.game.audio;
    room.tap(Key::E);
    EXPECT_TRUE(audio.is_playing(snd_fan_engine_med));
    EXPECT_FALSE(audio.is_playing(snd_gear_engine));

    room.game.replace_room(Room::rm_level_2, TestRoom::hall());
    room.enter(Room::rm_level_2);
    EXPECT_FALSE(audio.is_playing(snd_fan_engine_med));
    EXPECT_FALSE(audio.is_playing(snd_music_box));
    // Leaving the room has to lift the pause too, as nobody switched the box off.
    EXPECT_FALSE(audio.is_paused(snd_main));
}

/// Quads laid on the world so as to add their colour to it: glows.
long glowing_quads(const Game& game) {
    return std::ranges::count_if(game.canvas.list().world().quads, [](const rt::Quad& quad) {
        const rt::Tint& tint = quad[0].tint;
        // No alpha but some colour means that the background is kept whole and the colour added to
        // it. A tint of all zeros would add nothing and is not counted.
        return tint[3] == 0 && (tint[0] > 0 || tint[1] > 0 || tint[2] > 0);
    });
}

TEST(Props, TheFirstExitScreenLetsEveryRigGlowFromThenOn) {
    const char* jump_pad = "o_jump_platform 2300 2000";  // its field and arrows glow
    TestRoom room({.objects = {jump_pad}});
    room.step();
    const long unlit = glowing_quads(room.game);

    room.place("o_screen_exit 9000 1700");
    // The same pad and no exit screen, so extra glow here can only come from something that
    // outlasted the first room.
    room.game.replace_room(Room::rm_level_2, TestRoom::hall({jump_pad}));
    room.enter(Room::rm_level_2);
    room.step();
    EXPECT_GT(glowing_quads(room.game), unlit);
}

TEST(Grass, SwaysAgainOnlyAfterTheHeroHasLeftIt) {
    TestRoom room;
    const Instance& grass = room.place("o_grass_4 3000 2000");
    const auto sways_with_hero_at = [&](double x) {
        room.hero().x = x;
        room.step(2);
        const bool sways = grass.image_speed > 0;
        // Lets the sway run out, so that the next call sees only a newly started one.
        room.step(60);
        return sways;
    };
    EXPECT_TRUE(sways_with_hero_at(2940));
    EXPECT_EQ(grass.skeleton.animation(), anim::move_left);
    // Across to the other side but still in the grass, which lies at 3000, so no new sway starts.
    EXPECT_FALSE(sways_with_hero_at(3060));
    EXPECT_FALSE(sways_with_hero_at(3400));
    EXPECT_TRUE(sways_with_hero_at(3060));
    EXPECT_EQ(grass.skeleton.animation(), anim::move_right);
}

}  // namespace
}  // namespace vk
