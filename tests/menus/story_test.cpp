/*
 * Steps through the intro and the ending and checks sounds, title, rooms and the hardcore count at
 * exact moments. The intro tests share a fixture that enters the intro room and moves to a given
 * value of its timer. The ship and the hardcore event are tested in rooms built for them, where
 * the E key or a few steps set them off.
 */
#include <array>

#include <gmock/gmock.h>

#include "interface/interface.hpp"
#include "menus/story/ending.hpp"
#include "menus/story/intro.hpp"
#include "support/test_room.hpp"

namespace vk {
namespace {

using testing::IsEmpty;

// Being a Rehearsal itself, the fixture lets its tests call step, tap and game directly.
class Intro : public testing::Test, public Rehearsal {
protected:
    Intro() {
        step(2);
        enter(Room::rm_intro);
    }

    const o_intro& intro() const { return *game.first<o_intro>(); }
    // The target is a value of the timer, not a number of steps to add: from 199, run_to(249)
    // steps 50 times. It can only go forward, so calls must come in rising order.
    void run_to(int time) { step(time - intro().percent_timer); }
};

TEST_F(Intro, PlaysEachSoundOnItsCueAndCutsOffTheOneBefore) {
    struct Cue {
        int time;
        std::string starts;
        std::string stops;
    };
    const auto cues = std::to_array<Cue>({
        {100, "snd_intro_start_sweep", ""},
        {200, "snd_intro_explosion_1", "snd_intro_start_sweep"},
        {250, "snd_intro_med", ""},
        {800, "snd_intro_explosion_2", "snd_intro_med"},
        {1000, "snd_intro_sweep", ""},
    });
    const auto voices = [&](const std::string& name) { return std::ranges::count(game.audio.playing_names(), name); };
    for (const auto& [time, starts, stops] : cues) {
        // Stops one step short of the cue. For the cue at 200 the explosion is silent at 199, and
        // at 200 it has one voice while the sweep before it has none.
        run_to(time - 1);
        EXPECT_EQ(voices(starts), 0) << starts;
        step();
        EXPECT_EQ(voices(starts), 1) << starts;
        EXPECT_EQ(voices(stops), 0) << stops;
    }
}

TEST_F(Intro, ShowsTheTitleAndLeadsToTheCrashSiteWhateverIsPressed) {
    // None of these keys may skip the intro, or the timer checks below would not hold.
    for (const Key key : {Key::Escape, Key::Space, Key::E}) tap(key);
    run_to(999);
    EXPECT_EQ(intro().alpha1, 0);
    run_to(1400);
    EXPECT_NEAR(intro().alpha1, 0.92, 0.01);
    EXPECT_NEAR(intro().alpha2, 0.92, 0.01);
    EXPECT_NEAR(intro().alpha3, 0.63, 0.01);
    run_to(1599);
    EXPECT_LT(intro().alpha1, 0.01);
    // The title has faded out by 1599, but the change of room must not have begun yet.
    EXPECT_FALSE(game.changing_room());

    step(80);
    EXPECT_EQ(game.room(), Room::rm_room_start);
}

TEST(EscapeShip, IsOfferedExactlyWhereItCanBeBoarded) {
    // The edge of the ship's reach lies between these two places, which are 10 apart.
    for (const auto& [ship, in_reach] : {std::pair("o_ship_end 2395 1800", true), {"o_ship_end 2405 1800", false}}) {
        TestRoom room({.objects = {ship}});
        room.step();
        EXPECT_EQ(room.game.exists(Kind::o_textbox), in_reach) << ship;
        room.tap(Key::E);
        EXPECT_EQ(room.game.changing_room(), in_reach) << ship;
        // After E the offer is gone in both cases: taken up in the first, not made in the second.
        EXPECT_FALSE(room.game.exists(Kind::o_textbox));
    }
}

TEST(EscapeShip, WaitsForTheInventoryThenLeavesInSilenceForTheCredits) {
    TestRoom room({.as = Room::rm_room_end, .objects = {"o_ship_end 2000 1800"}});
    // With the inventory open E must not start the ending; the same key does so once it is closed.
    room.game.screens.equipment_open = true;
    room.tap(Key::E);
    EXPECT_FALSE(room.game.first<o_ship_end>()->ending);

    room.game.screens.equipment_open = false;
    room.tap(Key::E);
    room.step(8);
    EXPECT_THAT(room.game.audio.playing_names(), IsEmpty());
    EXPECT_FALSE(room.game.first<o_interface>()->visible);
    EXPECT_FALSE(room.hero().buttons.gui_visible);
    EXPECT_EQ(room.game.flow.target_room, Room::rm_credits);
}

TEST(Survivor, CountsOnceAndOnlyOnHardcore) {
    for (const int difficulty : {0, 1}) {
        TestRoom room;
        room.game.flow.game_difficulty = difficulty;
        room.place("o_event_hardcore_complete 2000 1950");
        room.step(5);
        // The expected count equals the difficulty, 0 or 1. Five steps pass, so an event that
        // counted at each step would give more than 1.
        EXPECT_EQ(room.game.achievements.progress[11], difficulty);
        EXPECT_FALSE(room.game.exists(Kind::o_event_hardcore_complete));
    }
}

}  // namespace
}  // namespace vk
