/*
 * Places lamps in a test room, changes their switches or what covers them, and checks after a step
 * whether they shine. The lamps are held by reference while the room runs on, so each check reads
 * the live object. The last test enters a level of the game instead, and compares how far its
 * lights moved with how far the hero did.
 */
#include "levels/lamp.hpp"

#include <array>
#include <map>

#include <gmock/gmock.h>

#include "frame/content.hpp"
#include "frame/light_controller.hpp"
#include "sounds.hpp"
#include "support/test_room.hpp"

namespace vk {
namespace {

TEST(Lamps, OnlyEmergencyLampsCannotBeSwitchedOff) {
    const auto cases = std::to_array<std::pair<std::string, bool>>({{"o_lamp_1", false},
                                                                    {"o_lamp_siren", false},
                                                                    {"o_lantern", false},
                                                                    {"o_lamp_2", true},
                                                                    {"o_lamp_3", true},
                                                                    {"o_lamp_4", true}});
    TestRoom room;
    for (const auto& [kind, stays_lit] : cases) {
        auto& lamp = room.place<Lamp>(kind + " 2000 1400");
        EXPECT_TRUE(lamp.Light_Active) << kind;
        lamp.light_off = true;
        room.step();
        EXPECT_EQ(lamp.Light_Active, stays_lit) << kind;
    }
}

TEST(Lamps, OneThatStartsDarkNeverShines) {
    TestRoom room;
    auto& lamp = room.place<Lamp>("o_lamp_1 2000 1400 light_off=true");
    lamp.light_off = false;
    room.step();
    EXPECT_FALSE(lamp.Light_Active);
    EXPECT_EQ(lamp.image_index, 1);
}

TEST(Lamps, OneUnderASecretCoverLightsWhenThatIsGone) {
    TestRoom room;
    // The cover spans 5000 to 5800 across and 1000 to 1800 down, which puts the lamp at 5400, 1400
    // in its middle.
    Instance& cover = room.place("o_secret_black 5000 1000 width=800 height=800");
    const auto& lamp = room.place<Lamp>("o_lamp_1 5400 1400");
    room.step();
    EXPECT_FALSE(lamp.Light_Active);
    cover.destroy();
    room.step();
    EXPECT_TRUE(lamp.Light_Active);
}

TEST(Lamps, FlickerIsMostlyLitAndItsReverseMostlyDark) {
    TestRoom room;
    const auto& flickering = room.place<Lamp>("o_lamp_1 2000 1400 light_flick=true");
    const auto& flashing = room.place<Lamp>("o_lamp_1 2400 1400 light_flick_2=true");
    EXPECT_GT(room.step_until([&] { return room.game.audio.is_playing(snd_lamp_flicker); }, 210), 0);

    int flickering_lit = 0;
    int flashing_lit = 0;
    for (int step = 0; step < 2000; ++step) {
        room.step();
        flickering_lit += static_cast<int>(flickering.Light_Opocity > 0.5);
        flashing_lit += static_cast<int>(flashing.Light_Opocity > 0.5);
    }
    // The bounds mirror each other over the 2000 steps: 50 to 500 dark steps for the one, 50 to
    // 500 lit steps for the other. The outer limits also rule out a lamp that never changes.
    EXPECT_THAT(flickering_lit, testing::AllOf(testing::Gt(1500), testing::Lt(1950)));
    EXPECT_THAT(flashing_lit, testing::AllOf(testing::Gt(50), testing::Lt(500)));
}

TEST(Lights, NoneGoesAboutWithTheHero) {
    Rehearsal play;
    play.enter(Room::rm_level_1);
    o_player& hero = *play.game.hero();
    const auto& lights = play.game.first<obj_light_ctrl>()->Light_List;
    std::map<const Object*, Vec2> standing;
    for (const Handle<Object>& light : lights) standing[&*light] = {light->Light_X, light->Light_Y};

    const Vec2 start = hero.position();
    hero.move_to(start + Vec2{900, -300});
    play.step();
    // Measured after the step, since the step itself may move the hero further.
    const Vec2 moved = hero.position() - start;
    ASSERT_GT(length(moved), 300);
    for (const Handle<Object>& light : lights) {
        const auto found = standing.find(&*light);
        // The list is the live one, so it may now hold lights that have no earlier position to
        // compare with.
        if (found == standing.end()) continue;
        // A light that stayed put has moved by zero, which differs from the hero's move by more
        // than 300. One carried along would differ by about zero and fail.
        EXPECT_GT(distance(Vec2{light->Light_X, light->Light_Y} - found->second, moved), 100)
            << play.game.content.blueprint.kinds[light->kind()].name;
    }
}

}  // namespace
}  // namespace vk
