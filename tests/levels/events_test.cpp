/*
 * Puts a trigger into a bare test room, moves the hero into or out of its zone, and steps the game
 * until the linked lamp, hatch or door, or the camera, reacts. Triggers find their targets through
 * the ids in their placement strings, and the tests look the targets up by the same ids. Waits are
 * counted in exact steps from the end of the wait before, so a step added or removed earlier in a
 * test shifts the next number expected.
 */
#include "levels/events.hpp"

#include <gmock/gmock.h>

#include "frame/camera.hpp"
#include "frame/gameplay.hpp"
#include "frame/text.hpp"
#include "support/test_room.hpp"

namespace vk {
namespace {

/// Where the zones of these tests lie. The hero starts outside.
constexpr Vec2 inside{3000, TestRoom::floor};
// The blanks at both ends let it stand between a kind's name and further settings.
const std::string zone = " 2900 1500 width=200 height=500 ";

TEST(LevelEvents, HatchesWaitForTheLastGateAndThenFollowEachOther) {
    TestRoom room({.objects = {"o_event_trigger" + zone, "o_hatch 9000 1500 id=100001", "o_hatch 9500 1500 id=100005",
                               "o_coll_event_2 0 0 hatch1=100001 hatch5=100005"}});
    const auto armed = [&](int id) { return room.game.placed<o_hatch>(id)->hatch_active; };
    // Longer than the whole sequence below, which takes 2 + 30 + 60 = 92 steps, so time alone
    // cannot arm the hatch.
    room.step(200);
    EXPECT_FALSE(armed(100001));

    room.hero().move_to(inside);
    room.step(2);
    EXPECT_EQ(room.step_until([&] { return armed(100001); }), 30);
    EXPECT_EQ(room.step_until([&] { return armed(100005); }), 60);
}

TEST(LevelEvents, StandingInALampTriggerDoesNotPutItOff) {
    TestRoom room({.objects = {"o_lamp_1 3000 1400 id=100001", "o_coll_event_lamp" + zone + "lamp=100001"}});
    room.hero().move_to(inside);
    room.step();
    EXPECT_EQ(room.step_until([&] { return !room.game.placed<Lamp>(100001)->Light_Active; }), 90);
    EXPECT_FALSE(room.game.exists(Kind::o_coll_event_lamp));
}

TEST(LevelEvents, LampsGoOutInTurnAndThenTheHatchIsArmed) {
    TestRoom room(
        {.objects = {"o_lamp_1 3000 1400 id=100001", "o_lamp_1 4000 1400 id=100004", "o_hatch 9000 1500 id=100005",
                     "o_coll_event_lamps" + zone + "lamp_1=100001 lamp_4=100004 hatch=100005"}});
    Game& game = room.game;
    room.hero().move_to(inside);
    room.step(2);
    EXPECT_EQ(room.step_until([&] { return game.placed<Lamp>(100001)->light_off; }), 5);
    EXPECT_EQ(room.step_until([&] { return game.placed<Lamp>(100004)->light_off; }), 40);
    EXPECT_EQ(room.step_until([&] { return game.placed<o_hatch>(100005)->hatch_active; }), 15);
    EXPECT_FALSE(game.exists(Kind::o_coll_event_lamps));
}

TEST(LevelEvents, TheSirenCountsOnlyKillsMadeOutsideItsZone) {
    TestRoom room({.objects = {"o_lamp_siren 3000 1400 id=100001 color=#ffffff", "o_door 6000 2000 id=100002",
                               "o_coll_event_siren" + zone + "lamp=100001 door_2=100002"}});
    const Lamp& lamp = *room.game.placed<Lamp>(100001);
    const Door& door = *room.game.placed<Door>(100002);
    // A reference to the game's own counter, so the test makes kills by writing to it.
    int& kills = room.game.first<o_gameplay>()->enemy_die_amount;
    kills = 5;
    room.hero().move_to(inside);
    // The count goes up after each step, so one more step is needed before the trigger can see the
    // third kill.
    for (int kill = 0; kill < 3; ++kill, ++kills) room.step();
    room.step();
    EXPECT_TRUE(door.door_lock);
    EXPECT_EQ(lamp.Light_Color, colour::red);

    room.hero().move_to(TestRoom::start);
    kills = 3;
    room.step();
    EXPECT_FALSE(door.door_lock);
    EXPECT_EQ(lamp.Light_Color, lamp_blue);
}

TEST(LevelEvents, TheCameraStaysAwayOnlyWhileTheHeroIsInItsZone) {
    TestRoom room({.objects = {"o_coll_event_camera" + zone}});
    // A live reference as well: after each step it reads whatever the game has left in the camera.
    Target& target = room.game.first<o_camera>()->target;
    room.hero().move_to(inside);
    target = Kind::o_box;
    room.step();
    EXPECT_EQ(target, Target(Kind::o_box));
    room.hero().move_to(TestRoom::start);
    room.step();
    EXPECT_EQ(target, Target(Kind::o_player));
}

}  // namespace
}  // namespace vk
