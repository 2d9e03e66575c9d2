/*
 * Checks doors and what works them: sensing, locks, arenas, card terminals, levers and pressure
 * plates. A test lays out a door and its controls by text, linked through ids, then moves the hero
 * by key or by setting his x. It reads the result from door_lock, which is the lock itself, or
 * from blocks(), which tells whether the way is barred and needs some steps to follow a change.
 */
#include <gtest/gtest.h>

#include "frame/gameplay.hpp"
#include "sounds.hpp"
#include "support/test_room.hpp"
#include "world/doors/sliding_door.hpp"
#include "world/doors/timed_door.hpp"
#include "world/levers/lever_puzzle.hpp"

namespace vk {
namespace {

constexpr int door_id = 100001;

// Plans that rely on this have to write id=100001 in their door's text themselves, since that text
// is not built from door_id.
SlidingDoor& door_of(TestRoom& room) {
    return *room.game.placed<SlidingDoor>(door_id);
}

// Only x changes, so the hero must already be at the height of what he is to use.
void use_at(TestRoom& room, double x) {
    room.hero().x = x;
    room.tap(Key::E);
}

TEST(Doors, StopTheHeroExactlyWhileLocked) {
    for (const std::string door : {"o_door 3000 1744", "o_door_small 3000 2000"}) {
        SCOPED_TRACE(door);
        TestRoom room({.objects = {door + " id=100001 door_lock=true"}});
        room.game.input.key_down(Key::D);
        room.step(120);
        // Both doors stop him 98 short of their x of 3000, though their origins lie at different
        // heights.
        EXPECT_NEAR(room.hero().x, 2902, 1);

        // D was never released, so unlocking is all it takes to let him through.
        door_of(room).door_lock = false;
        room.step(60);
        EXPECT_GT(room.hero().x, 3200);
    }
}

TEST(Doors, SenseTheHeroAndShutBehindHimForGoodOnceLocked) {
    TestRoom room({.objects = {"o_door 3000 1744 id=100001", "o_coll_door_close 3300 1900 door=100001"}});
    // Sets the hero down at x and gives the door 40 steps to react. The calls build on each other:
    // the one at 3300 touches the trigger that locks the door, which the later ones depend on.
    const auto blocks_with_hero_at = [&](double x) {
        room.hero().x = x;
        room.step(40);
        return door_of(room).blocks();
    };
    // The door at 3000 senses him somewhere between 550 and 530 away.
    EXPECT_TRUE(blocks_with_hero_at(2450));
    EXPECT_FALSE(blocks_with_hero_at(2470));
    EXPECT_FALSE(blocks_with_hero_at(3300)) << "locked, but the hero is still near";
    EXPECT_TRUE(blocks_with_hero_at(3600));
    // Only 200 away, where an unlocked door would open, but the lock now holds it shut.
    EXPECT_TRUE(blocks_with_hero_at(3200));
}

TEST(Doors, HoldAnEnemyOffWhileLockedAndOpenForItOtherwise) {
    TestRoom room({.objects = {"o_door 6000 1744 id=100001 door_lock=true"}});
    const Instance& bug = room.place("o_enemy_bug 5850 2000 image_xscale=-1");  // its back to the door
    room.step(4);
    EXPECT_LE(bug.x, 5815);

    // The hero stands about 4000 away, so only the bug can be what opens it.
    door_of(room).door_lock = false;
    room.step(25);
    EXPECT_FALSE(door_of(room).blocks());
}

TEST(Doors, AHalfDoorMustBeJumpedThrough) {
    TestRoom room({.objects = {"o_door_half 3000 1744"}});
    room.game.input.key_down(Key::D);
    room.step(120);
    EXPECT_LT(room.hero().x, 3000);
    // D is still held, so the jump carries him forward through the opening.
    room.tap(Key::Space);
    room.step(60);
    EXPECT_GT(room.hero().x, 3200);
}

TEST(Doors, NeverShutTheHeroInsideThemselves) {
    TestRoom room({.objects = {"o_door_small 2020 2000 id=100001 state=open_state door_lock=true"}});
    room.step(40);
    ASSERT_TRUE(door_of(room).blocks());
    EXPECT_FALSE(room.hero().overlaps(Kind::o_coll_door));
    // 1922 is 98 left of the door at 2020, the same distance at which a locked door stops a
    // walker.
    EXPECT_EQ(room.hero().position(), (Vec2{1922, TestRoom::floor}));
}

TEST(Doors, AnArenaWaitsForTheEventGateAndCountsOnlyLaterKills) {
    TestRoom room({.objects = {"o_door 5000 1744 id=100001", "o_event_trigger 9000 500",
                               "o_coll_event_door_lock 2000 1900 door_1=100001 enemy_amount=2"}});
    // A reference to the game's own counter, so the changes below act as kills.
    int& kills = room.game.first<o_gameplay>()->enemy_die_amount;
    kills = 5;
    room.step(3);
    EXPECT_FALSE(door_of(room).door_lock);

    room.game.destroy_all(Kind::o_event_trigger);
    room.step(3);
    // The count is now 6, yet only one kill came after the gate fell. Were the first 5 counted,
    // the wanted 2 would be exceeded and the door would not stay locked.
    ++kills;
    room.step(3);
    EXPECT_TRUE(door_of(room).door_lock);

    kills += 2;
    room.step();
    EXPECT_FALSE(door_of(room).door_lock);
}

TEST(Terminals, RefuseForASecondThenTakeOneCardOfTheirOwnKind) {
    TestRoom room({.objects = {"o_door 5000 1744 id=100001 door_lock=true", "o_terminal_card 2000 2000 door=100001"}});
    Belongings& kit = room.game.belongings;
    kit.add(Item::secret_key_card, 1);
    room.tap(Key::E);
    // The right cards arrive while the refusal of the first press still runs, so the second press
    // fails too.
    kit.add(Item::key_card, 2);
    room.tap(Key::E);
    EXPECT_TRUE(door_of(room).door_lock);

    room.step(60);
    room.tap_button(TouchButtons::action);
    room.step(90);
    room.tap(Key::E);
    EXPECT_FALSE(door_of(room).door_lock);
    // Two more presses were made, one by touch and one by key, but just one of the two cards may
    // be spent.
    EXPECT_EQ(kit.inventory.count(Item::key_card), 1);
    EXPECT_EQ(kit.inventory.count(Item::secret_key_card), 1);
    EXPECT_FALSE(room.game.exists(Kind::o_textbox));
}

TEST(TwoLeverDoor, ResetsWhenTimeRunsOutAndOpensForGoodWhenItDoesNot) {
    TestRoom room({.objects = {"o_door_hor_event 5000 1000 id=100001 switch_door=100002 switch_door2=100003",
                               "o_switch_event 2000 2000 id=100002 door=100001",
                               "o_switch_event 3000 2000 id=100003 door=100001"}});
    const auto& door = *room.game.placed<o_door_hor_event>(door_id);
    use_at(room, 2000);
    room.step(190);
    EXPECT_TRUE(room.game.audio.is_playing(snd_timer));
    room.step(80);
    EXPECT_FALSE(room.game.audio.is_playing(snd_timer));
    EXPECT_TRUE(door.blocks());
    EXPECT_TRUE(room.game.exists(Kind::o_textbox));

    room.tap_button(TouchButtons::action);
    // Well inside the time limit, as the first try still had its timer running after 190 steps.
    room.step(170);
    EXPECT_TRUE(door.blocks());
    use_at(room, 3000);
    // Longer than the whole first try, which had run out after 270 steps, so a door still open
    // here is open for good.
    room.step(400);
    EXPECT_FALSE(door.blocks());
    EXPECT_FALSE(room.game.audio.is_playing(snd_timer));
}

TEST(Levers, TakeEveryPressMadeWhileTheirPromptShows) {
    TestRoom room({.objects = {"o_door 5000 1744 id=100001", "o_door 6000 1744 id=100002 door_lock=true",
                               "o_switch 2000 2000 door=100001 door2=100002"}});
    for (int pull = 0; pull < 8; ++pull) {
        ASSERT_GE(room.step_until([&] { return room.game.exists(Kind::o_textbox); }, 20), 0);
        // Waits 0, 0, 1, 1, 2, 2, 3 and 3 steps, so that presses land at different moments after
        // the prompt appears.
        room.step(pull / 2);
        pull < 6 ? room.tap(Key::E) : room.tap_button(TouchButtons::action);
        room.step(2);

        const bool down = pull % 2 == 0;
        EXPECT_EQ(door_of(room).door_lock, down) << pull;
        EXPECT_EQ(room.game.placed<Door>(100002)->door_lock, !down) << pull;
    }
}

TEST(Levers, APuzzleSpringsBackOnAMistakeAndOpensInOrder) {
    for (const auto& [as, kind, count] : {std::tuple{Room::rm_level_21, "o_coll_event_switch_puzzle", 5},
                                          std::tuple{Room::rm_level_24, "o_coll_event_switch_puzzle_2", 7}}) {
        RoomPlan plan{.as = as, .objects = {"o_door 9000 1744 id=100001 door_lock=true"}};
        std::string puzzle = std::string(kind) + " 0 0 door=100001";
        // Place 3, for example, becomes a lever at x 1500 with id 100103, named in the puzzle as
        // switch_3.
        for (int place = 1; place <= count; ++place) {
            const std::string id = std::to_string(100100 + place);
            plan.objects.push_back("o_switch_puzzle " + std::to_string(place * 500) + " 2000 id=" + id);
            puzzle += " switch_" + std::to_string(place) + "=" + id;
        }
        plan.objects.push_back(puzzle);
        TestRoom room(plan);

        // Two right pulls, then the last lever out of turn, after which all of them must be back
        // up.
        for (const int place : {1, 2, count}) use_at(room, place * 500);
        room.step(50);
        room.game.each<o_switch_puzzle>([](const Lever& lever) { EXPECT_EQ(lever.state, Lever::State::idle_up); });

        for (int place = 1; place <= count; ++place) {
            // Checked before each pull, the last included, so the door may not open early.
            EXPECT_TRUE(door_of(room).door_lock);
            use_at(room, place * 500);
        }
        EXPECT_FALSE(door_of(room).door_lock);
    }
}

TEST(Plates, WorkTheirDoorUntilBothBoxAndHeroHaveLeft) {
    for (const bool reverse : {false, true}) {
        TestRoom room(
            {.objects = {"o_door 2400 1744 id=100001 door_button=true",
                         std::string("o_box_button 2000 2000 door_1=100001 reverse=") + (reverse ? "true" : "false")}});
        const Instance& plate = *room.game.first(Kind::o_box_button);
        room.step(40);
        EXPECT_EQ(door_of(room).blocks(), reverse);

        // The hero leaves before the box drops in from 100 above the floor, so from here the box
        // alone holds the plate down.
        room.hero().x = 1500;
        room.step(2);
        Instance& box = room.place("o_box 2000 1900");
        room.step(60);
        EXPECT_EQ(plate.y, TestRoom::floor + 14);
        EXPECT_EQ(door_of(room).blocks(), reverse);

        box.x = 1000;
        room.step(40);
        EXPECT_EQ(plate.y, TestRoom::floor);
        // With nothing left on the plate the door turns to its other state: shut normally, open
        // when reversed.
        EXPECT_EQ(door_of(room).blocks(), !reverse);
    }
}

}  // namespace
}  // namespace vk
