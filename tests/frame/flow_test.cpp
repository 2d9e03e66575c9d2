/*
 * Checks what frames the play: screen shape, room changes with their saves and music, camera,
 * texts and their outlines. Most tests step a whole TestRoom and look at the game's state, while
 * the smaller ones call a single function or object directly. Rooms change through a fade out and
 * a fade in, so several expected counts are sums of such phases.
 */
#include <array>

#include <gmock/gmock.h>

#include "frame/camera.hpp"
#include "frame/gameplay.hpp"
#include "frame/save_file.hpp"
#include "frame/text.hpp"
#include "frame/transition.hpp"
#include "sounds.hpp"
#include "support/test_room.hpp"

namespace vk {
namespace {

TEST(Screen, FitsTheShapeOfTheDisplay) {
    // The view keeps at least 768 by 432 and grows along one side to match the display. For 1600
    // by 1200 that is 768 by 576, so the GUI measures 1920 by 1440.
    const auto cases = std::to_array<std::pair<Vec2, Vec2>>(
        {{{1920, 1080}, {768, 432}}, {{1600, 1200}, {768, 576}}, {{2560, 1080}, {1024, 432}}});
    for (const auto& [display, view] : cases) {
        const TestRoom room({.options = {.display = display}});
        EXPECT_EQ(room.game.gui_size, view * 2.5);
        EXPECT_EQ(room.game.window_size, view * 1.5);
        EXPECT_NEAR(distance(room.game.view.size(), view * 3.75), 0, 1e-6);
    }
}

TEST(RoomFlow, AnExitFadesToItsRoomAutosavesAndChangesTheMusic) {
    TestRoom room({.objects = {"o_coll_transition 2200 1500 width=100 height=500 target_room=32"}});
    Game& game = room.game;
    game.replace_room(Room::rm_room_rest_1, TestRoom::hall());
    EXPECT_TRUE(game.audio.is_playing(snd_main));
    game.stats.hp = 7;

    game.input.key_down(Key::D);
    room.step_until([&] { return game.changing_room(); });
    room_transition(game, Room::rm_level_9);  // the first request wins
    // Fifteen steps of fading out come before the room changes, and fifteen of fading in after it.
    EXPECT_EQ(room.step_until([&] { return game.room() == Room::rm_room_rest_1; }), 15);
    EXPECT_EQ(game.save_file.number("savegame", "target_room"), 32);
    EXPECT_EQ(game.save_file.number("savegame", "hp"), 7);
    EXPECT_THAT(game.audio.playing_names(),
                testing::AllOf(testing::Contains("snd_room_rest"), testing::Not(testing::Contains("snd_main"))));

    const Vec2 held_at = room.hero().position();
    // The key is still down, so it is the transition that holds the hero; he moves again on the
    // fifteenth step.
    room.step(14);
    EXPECT_EQ(room.hero().position(), held_at);
    room.step();
    EXPECT_FALSE(game.changing_room());
    EXPECT_GT(room.hero().x, held_at.x);
}

TEST(RoomFlow, TheLoadingRoomBringsBackTheStateOnEntering) {
    TestRoom room({.saved = "hp=8"});
    room.game.stats.hp = 1;
    end_play(room.game);
    room.game.flow.load_room = room.game.room();
    room_transition(room.game, Room::rm_loading);
    room.step(15);
    // The first fade out is already spent, so the loading room's 59 steps and another fade out of
    // 15 remain.
    EXPECT_EQ(room.step_until([&] { return room.game.room() == Room::rm_level_1; }), 59 + 15);
    EXPECT_EQ(room.game.stats.hp, 8);
}

// The shake and the random seed must both follow from the given seed, or two runs with 3 would
// differ.
TEST(RoomFlow, OneSeedAndOneInputGiveOneRun) {
    const auto run = [](std::uint64_t seed) {
        TestRoom room({.options = {.seed = seed}});
        room.game.randomize();
        screenshake(room.game, 50, 100);
        room.game.input.key_down(Key::D);
        room.step(30);
        return room.dump();
    };
    EXPECT_EQ(run(3), run(3));
    EXPECT_NE(run(3), run(4));
}

TEST(Camera, FramesTheHeroLowAndStaysInsideTheRoom) {
    TestRoom room;
    room.step(200);
    EXPECT_NEAR(room.game.view.centre().x, TestRoom::start.x, 1);
    EXPECT_EQ(room.game.view.bottom, TestRoom::size.y);

    // Centred on a hero at 60, the view would reach past the left wall, so it stops at 0.
    room.hero().x = 60;
    room.step(200);
    EXPECT_EQ(room.game.view.left, 0);
}

TEST(Camera, AWeakerShakeDoesNotCutAStrongerOneShort) {
    Shake shake;
    shake.request(15, 10);
    EXPECT_EQ(shake.spend(), 15);
    // By now the first shake has faded from 15 to 12. The new request is no stronger and is passed
    // over, so the fading goes on by 3 a step.
    shake.request(12, 100);
    for (const double strength : {12, 9, 6, 3, 0}) EXPECT_EQ(shake.spend(), strength);
}

TEST(Texts, ComeInBothLanguagesWithTheirBlanksAndBreaks) {
    Rehearsal play;
    EXPECT_EQ(play.game.language[Text::hardcore_description], "Enemies are more dangerous \nGame over after death");
    EXPECT_EQ(play.game.language[Text::skin_ghost], "Ghost");
    play.game.options.press_language = true;
    language_rus(play.game);
    EXPECT_EQ(play.game.language[Text::seconds_unit], " сек.");
    // The tip quotes the name of another text, which must come in the same language.
    EXPECT_THAT(play.game.language[Text::tip_equip], testing::HasSubstr('"' + play.game.language[Text::equip] + '"'));
}

TEST(Texts, ANumberShowsDecimalsOnlyWhenItHasThem) {
    // A tie such as 0.125 goes to the even digit, and 2.675 is stored slightly below its name, so
    // it gives 2.67. Negative zero loses its sign, but -0.004 keeps it. 1e20 is whole yet too
    // large for a 64-bit integer.
    const auto cases = std::to_array<std::pair<double, std::string_view>>({
        {0, "0"},
        {-0.0, "0"},
        {42, "42"},
        {-7, "-7"},
        {1.5, "1.50"},
        {0.125, "0.12"},
        {2.675, "2.67"},
        {-0.004, "-0.00"},
        {1e20, "100000000000000000000"},
        {9007199254740992, "9007199254740992"},
        {0.1 + 0.2, "0.30"},
    });
    for (const auto& [number, text] : cases) EXPECT_EQ(number_text(number), text) << number;
}

TEST(Texts, AnOutlineIsARingOfCopiesUnderTheText) {
    Rehearsal play;
    Canvas& canvas = play.game.canvas;
    const Vec2 gui{1920, 1080};
    const Vec2 at{500, 500};
    canvas.begin_gui(gui);
    draw_text_outline(canvas, at, "I");

    const std::vector<Quad>& quads = canvas.list().gui.quads;
    // One letter is one quad: sixteen copies for the ring, then the text itself, last and so on
    // top.
    ASSERT_EQ(quads.size(), 17);
    const auto middle = [&](const Quad& quad) {
        // Corners 0 and 3 lie opposite each other, and positions are fractions of the GUI, so they
        // are scaled back to its units.
        return Vec2{(quad[0].x + quad[3].x) / 2 * gui.x, (quad[0].y + quad[3].y) / 2 * gui.y};
    };
    for (std::size_t copy = 0; copy < 16; ++copy) {
        const Vec2 offset = middle(quads[copy]) - middle(quads[16]);
        EXPECT_NEAR(distance(offset, polar(7, 45 + 22.5 * static_cast<double>(copy))), 0, 1e-3) << copy;
        EXPECT_EQ(quads[copy][0].tint, quads[0][0].tint);
    }
    EXPECT_NE(quads[16][0].tint, quads[0][0].tint);
}

}  // namespace
}  // namespace vk
