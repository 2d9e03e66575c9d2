/*
 * Drives the hero by keys, by the move stick and by touch buttons, and measures the outcome in
 * positions, speeds, animations and steps taken. Distances are exact because the room advances in
 * fixed steps, and step_until returns how many of them passed. Several tests play the same moves
 * twice, once by keys and once by the stick, to compare the two.
 */
#include "art/hero.hpp"

#include <gtest/gtest.h>

#include "sounds.hpp"
#include "support/test_room.hpp"

namespace vk {
namespace {

/// How high the hero gets above where it stands now.
double height_of_jump(TestRoom& room) {
    const double ground = room.hero().y;
    double top = ground;
    room.tap(Key::Space);
    // Heights shrink upwards, so the top of the jump is the smallest y seen. The loop ends when
    // the hero is falling faster than 4, which leaves it in the air on return. The double jump
    // test relies on that for its second press.
    room.step_until([&] {
        top = std::min(top, room.hero().y);
        return room.hero().v_speed > 4;
    });
    return ground - top;
}

TEST(Hero, JumpsAsHighAsTheRoomsAreBuiltFor) {
    TestRoom plain;
    EXPECT_EQ(height_of_jump(plain), 324);

    TestRoom on_pad({.objects = {"o_jump_platform 2000 2000"}});
    EXPECT_EQ(height_of_jump(on_pad), 930);

    TestRoom light({.objects = {"o_coll_grav 0 0 width=4000 height=2000"}});
    EXPECT_EQ(height_of_jump(light), 630);
}

TEST(Hero, JumpsAgainInTheAirOnlyWithTheSkill) {
    for (const auto& [saved, rises] : {std::pair{"", false}, {"jump_amount=2", true}}) {
        TestRoom room({.saved = saved});
        room.step(2);
        height_of_jump(room);
        room.tap(Key::Space);
        EXPECT_EQ(room.hero().v_speed < 0, rises) << saved;
    }
}

bool footstep_heard(const Game& game) {
    const auto steps = {snd_footstep_1, snd_footstep_2, snd_footstep_3};
    return std::ranges::any_of(steps, [&](SoundId sound) { return game.audio.is_playing(sound); });
}

TEST(Hero, WalksByKeysAsItStandsAndOnlyTheStickTurnsItAndRunsIt) {
    for (const bool by_stick : {false, true}) {
        SCOPED_TRACE(by_stick ? "stick" : "keys");
        TestRoom room({.objects = {"o_coll 1500 1000 width=117 height=1000"}});
        // Both ways of walking cover 14 a step, hence 140 in ten steps. By keys the hero keeps
        // facing right in its idle animation, without dust or footsteps.
        by_stick ? room.push_move_stick(180) : room.game.input.key_down(Key::A);
        bool heard = false;
        for (int step = 0; step < 10; ++step) {
            room.step();
            heard |= footstep_heard(room.game);
        }
        EXPECT_EQ(room.hero().x, TestRoom::start.x - 140);
        EXPECT_EQ(room.hero().facing(), by_stick ? -1 : 1);
        EXPECT_EQ(room.hero().skeleton.animation(), by_stick ? anim::run : anim::idle);
        EXPECT_EQ(room.game.exists(Kind::o_fx_dust), by_stick);
        EXPECT_EQ(heard, by_stick);

        room.step(40);
        // The wall runs from 1500 to 1500 + 117 = 1617, and the hero's box must stop flush against
        // its right side.
        EXPECT_EQ(room.hero().bbox().left, 1617);
    }
}

TEST(Hero, RunsAndJumpsByTwoFingersAtOnce) {
    TestRoom room;
    room.push_move_stick(10);
    room.step(5);
    room.tap_button(TouchButtons::jump);
    // Five steps were asked for and the tap on the button takes two more, so the hero has run for
    // seven steps at 14 each.
    EXPECT_EQ(room.hero().x, TestRoom::start.x + 7 * 14);
    EXPECT_LT(room.hero().y, TestRoom::floor);

    room.release_sticks();
    room.step();
    EXPECT_EQ(room.hero().h_speed, 0);
}

TEST(Hero, JumpsUpThroughAPlatformAndDropsThroughItOnRequest) {
    TestRoom room({.objects = {"o_coll_oneway 1800 1750 width=400 height=30"}});
    for (const bool by_stick : {false, true}) {
        room.step(2);
        room.tap(Key::Space);
        room.step(60);
        ASSERT_EQ(room.hero().y, 1750);

        by_stick ? room.push_move_stick(270) : room.game.input.key_down(Key::S);
        room.step(2);
        // Letting go after two steps shows that a short press is enough to drop through. It also
        // clears the key or stick before the next round, which starts from the floor where this
        // one ends.
        room.game.input.release_all();
        room.step(40);
        EXPECT_EQ(room.hero().y, TestRoom::floor);
    }
}

TEST(Hero, LandsOnAPlatformWithItsHeadInAnother) {
    // The gap between the platforms is 1750 - 1590 = 160, too low for the hero to stand in without
    // touching the upper one. That overlap must not stop it from landing on the lower.
    TestRoom room(
        {.objects = {"o_coll_oneway 1800 1560 width=400 height=30", "o_coll_oneway 1800 1750 width=400 height=30"}});
    room.step(2);
    room.tap(Key::Space);
    room.step(60);
    EXPECT_EQ(room.hero().y, 1750);
}

TEST(Hero, IsCarriedByAConveyorTheWayItsRoomRuns) {
    // A drift of 60 in ten steps is 6 a step, to the left or right depending on the room, and none
    // at all in the third.
    for (const auto& [as, drift] : {std::pair{Room::rm_level_2, -60}, {Room::rm_level_10, 60}, {Room::rm_level_3, 0}}) {
        TestRoom room({.as = as, .objects = {"o_conveyor 1000 2000 width=2000 height=60"}});
        const double before = room.hero().x;
        room.step(10);
        EXPECT_EQ(room.hero().x - before, drift);
    }
}

TEST(Hero, SetsDownItsLastMineOnceAndIsLeftEmptyHandedUntilTheSlotsAreCycled) {
    // Item 3 is the mine and 13 the shotgun, and check_slot names the inventory row that backs
    // each quick slot. Using up the mine must empty slot 1 without switching to slot 2, until Z
    // asks for it.
    TestRoom room({.saved = "player_slots=2 item0_i=3 item0_n=1 equipped_slot[1]=1 equip_slot[1]=3 check_slot[1]=0 "
                            "item1_i=13 item1_n=1 equipped_slot[2]=1 equip_slot[2]=13 check_slot[2]=1 weapon_equip=1"});
    const Belongings& belongings = room.game.belongings;
    room.hero().state = player_mine;
    EXPECT_EQ(room.step_until([&] { return room.game.exists(Kind::o_mine); }), 25);
    EXPECT_EQ(room.step_until([&] { return !room.hero().deploying(); }), 15);
    EXPECT_EQ(room.game.count(Kind::o_mine), 1);
    EXPECT_FALSE(belongings.inventory.has(Item::mine));
    EXPECT_FALSE(belongings.quick_slots[1].equipped_slot);

    room.step(30);
    EXPECT_EQ(belongings.weapon_equip, 1);
    EXPECT_EQ(belongings.swap_selected_slot, Item::none);
    room.tap(Key::Z);
    EXPECT_EQ(belongings.weapon_equip, 2);
    EXPECT_EQ(belongings.swap_selected_slot, Item::shotgun);
}

TEST(Hero, LeavesNoDustBehindForGood) {
    TestRoom room;
    // Objects are counted before the run, so dust that outlived its effect would show as a higher
    // count at the end.
    const auto before = room.game.all().size();
    room.push_move_stick(0);
    room.step(40);
    EXPECT_TRUE(room.game.exists(Kind::o_fx_dust));
    room.release_sticks();
    room.step(40);
    EXPECT_EQ(room.game.all().size(), before);
}

}  // namespace
}  // namespace vk
