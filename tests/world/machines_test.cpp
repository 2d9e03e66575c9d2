/*
 * Runs lasers, air vents, jump pads and a charge event in a test room and pins down their timing,
 * their reach and their effect on the hero and on enemies. Many checks are exact counts of the
 * steps that a condition took, and a later count goes on from where the one before stopped. The
 * charge tests share a fixture that puts the hero on or off the button and watches the screen,
 * doors, lift, music and enemies that depend on it.
 */
#include <gtest/gtest.h>

#include "enemies/enemy.hpp"
#include "sounds.hpp"
#include "support/test_room.hpp"
#include "world/breakables/breakable.hpp"
#include "world/doors/door.hpp"
#include "world/machines/air_vent.hpp"
#include "world/machines/charge_event.hpp"
#include "world/machines/laser_beam.hpp"

namespace vk {
namespace {

TEST(Lasers, MakeTheBeamThatTheirRotationAsksFor) {
    struct Case {
        std::string settings;
        Kind beam;
        Vec2 end;
        bool blinks;
    };
    // All four are given always=true, yet the two sideways beams blink. A quarter turn either way
    // mirrors the reach: 895 to the right or to the left of 5000.
    for (const Case& laser : std::vector<Case>{{"", Kind::o_laser_beam, {5000, 1535}, false},
                                               {"laser_w=true", Kind::o_laser_2_beam, {5000, 1900}, false},
                                               {"image_angle=90", Kind::o_laser_beam_h, {5895, 1000}, true},
                                               {"image_angle=-90", Kind::o_laser_beam_h2, {4105, 1000}, true}}) {
        SCOPED_TRACE(laser.settings);
        TestRoom room({.objects = {"o_laser 5000 1000 always=true " + laser.settings}});
        const Instance* beam = room.game.first(laser.beam);
        ASSERT_NE(beam, nullptr);
        // A short step of 3 along the beam. A point that far before the end must touch it and one
        // that far beyond must not, which pins the length from both sides.
        const Vec2 onward = polar(3, direction_between(beam->position(), laser.end));
        EXPECT_EQ(room.game.collision_point(laser.end - onward, laser.beam), beam);
        EXPECT_EQ(room.game.collision_point(laser.end + onward, laser.beam), nullptr);
        EXPECT_EQ(room.step_until([&] { return !beam->visible; }, 200) >= 0, laser.blinks);
    }
}

TEST(Lasers, WarnThenSwitchAndTakeTheirHumAndGlowsWithThem) {
    TestRoom room;
    const Instance& emitter = room.place("o_laser 3000 1000 count=1.5 timer_active=40");
    const Instance& beam = *room.game.first(Kind::o_laser_beam);
    // The emitter starts to move 6 steps ahead of the switch: 34 + 6 makes the 40 of timer_active.
    EXPECT_EQ(room.step_until([&] { return emitter.image_speed > 0; }), 34);
    EXPECT_EQ(room.step_until([&] { return !beam.visible; }), 6);

    room.step(40);
    EXPECT_EQ(emitter.image_speed, 0);
    EXPECT_FALSE(room.game.audio.is_playing(snd_laser));
    EXPECT_FALSE(room.game.exists(Kind::o_fx_laser_start) || room.game.exists(Kind::o_fx_laser_end));

    // The beam stays dark for 67 steps in all, of which 40 have gone by above.
    EXPECT_EQ(room.step_until([&] { return beam.visible; }), 67 - 40);
    EXPECT_TRUE(room.game.audio.is_playing(snd_laser));
    EXPECT_NEAR(room.game.first(Kind::o_fx_laser_end)->y, 1535, 1e-6);
}

TEST(Lasers, HurtTheHeroOnlyWhileOn) {
    TestRoom room;
    const auto health = room.hero().health();
    room.place("o_laser 2000 1465 timer_active=99");
    room.step(100);
    EXPECT_EQ(room.hero().health(), health);
    room.step();
    EXPECT_EQ(room.hero().health(), *health - 1);
}

TEST(Lasers, WearABoxDownAndEndTheRobot) {
    TestRoom room({.objects = {"o_box 3000 2000"}});
    const auto& box = static_cast<Breakable&>(*room.game.first(Kind::o_box));
    room.place("o_laser 3000 1465 always=true");
    EXPECT_EQ(room.step_until([&] { return box.hp == 2; }), 1);
    // The first wear comes on the first step; the last two points are gone 20 steps later.
    EXPECT_EQ(room.step_until([&] { return box.hp == 0; }), 20);

    room.game.create(Kind::o_bot, {3000, 1999});
    // The bot must last at least one step and be gone within 20. Running out of steps gives a
    // negative count, which fails too.
    EXPECT_GT(room.step_until([&] { return !room.game.exists(Kind::o_bot); }, 20), 0);
}

TEST(AirVents, ThrowTheHeroHalfAsHighAgainAsTheColumnAndLetHimFallWhileTheyRest) {
    TestRoom room;
    const auto& vent = room.place<o_air_coll_ver>("o_air_coll_ver 1830 1000 width=340 height=1000");
    double peak = TestRoom::floor;
    EXPECT_EQ(room.step_until([&] { return !vent.air_active; }), 60);
    EXPECT_EQ(room.step_until([&] {
        // The height is followed while the vent rests, as the hero still rises above the column
        // after the air stops. y grows downwards, so the peak is the smallest y.
        peak = std::min(peak, room.hero().y);
        return vent.air_active;
    }),
              120);
    EXPECT_NEAR(TestRoom::floor - peak, 1500, 60);
    EXPECT_NEAR(room.hero().y, TestRoom::floor, 1);
}

TEST(AirVents, ShowStreaksNearTheHeroWhateverOtherVentsThereAreAndFreeThem) {
    TestRoom room;
    room.place("o_air_coll_ver 2500 1000 width=340 height=1000");
    room.place("o_air_coll_ver 9000 1000 width=340 height=1000");
    room.step(15);
    ASSERT_EQ(room.game.count(Kind::o_fx_air_v), 1);
    // The one streak belongs to the near vent; the vent at 9000 makes none while the hero is far
    // from it.
    EXPECT_LT(room.game.first(Kind::o_fx_air_v)->x, 3000);
    // This brings the total to 85 steps, well past the 60 for which a vent blows.
    room.step(70);
    EXPECT_FALSE(room.game.exists(Kind::o_fx_air_v));
}

TEST(JumpPads, AllFlashAtAJumpAndComeToRest) {
    TestRoom room({.objects = {"o_jump_platform 2000 2000", "o_jump_platform 5000 2000 id=100001"}});
    // This pad lies 3000 away from the one that the hero jumps on, and still has to flash.
    const Object& other = *room.game.placed<Object>(100001);
    room.tap(Key::Space);
    EXPECT_EQ(other.Light_Opocity, 0.5);
    EXPECT_GT(other.skeleton.frame(), 0);
    room.step(40);
    EXPECT_EQ(other.Light_Opocity, 0.3);
    EXPECT_EQ(other.skeleton.frame(), 0);
}

class ChargeEvent : public testing::Test {
protected:
    static constexpr double on_button = 3000;

    int enemies() const { return room.game.count(Kind::o_enemy_parent); }
    void stand_at(double x, int steps) {
        room.hero().x = x;
        room.step(steps);
    }

    // The screen is placed before the lift that it darkens.
    TestRoom room{{.as = Room::rm_level_13,
                   .objects = {"o_screen_battery 3000 1440 id=101531", "o_charge_button 3000 2000 screen=101531",
                               "o_door 8000 1744 id=101503 door_lock=true", "o_door 9000 1744 id=101506 door_lock=true",
                               "o_elevator 10000 1948 id=101507 up_pos=500 down_pos=1948",
                               "o_event_charge_stop 5000 1900 elevator=101507"}}};
};

TEST_F(ChargeEvent, KeepsItsChargeBetweenSpellsAndPowersTheWayOnWhenFull) {
    const auto& screen = *room.game.first<o_screen_battery>();
    const Object& lift = *room.game.placed<Object>(101507);
    const auto locked = [&](int id) { return room.game.placed<Door>(id)->door_lock; };
    stand_at(on_button, 1000);
    stand_at(2000, 500);
    // The 500 steps away from the button neither add nor take charge: 1000 / 2700 is about 0.37.
    EXPECT_NEAR(screen.pos, 1000.0 / 2700, 1e-6);
    EXPECT_FALSE(room.game.audio.is_playing(snd_charge));
    EXPECT_TRUE(locked(101503) && locked(101506) && !lift.Light_Active);

    stand_at(on_button, 2);
    EXPECT_TRUE(room.game.audio.is_playing(snd_charge));
    // That makes 1000 + 2 + 1672 = 2674 steps on the button, about 0.99 of 2700, so the screen
    // finishes slightly before the full 2700.
    EXPECT_NEAR(room.step_until([&] { return screen.finish; }), 1672, 1);
    EXPECT_TRUE(!locked(101503) && !locked(101506) && lift.Light_Active);
    EXPECT_FALSE(room.game.audio.is_playing(snd_charge));
}

TEST_F(ChargeEvent, SendsWavesFromTheFirstStepUntilTheRoomIsCrowded) {
    room.step(300);
    EXPECT_EQ(enemies(), 0);
    stand_at(on_button, 1);
    ASSERT_EQ(enemies(), 2);
    room.game.each<o_enemy_parent>([](const o_enemy_parent& enemy) {
        EXPECT_EQ(enemy.experience, 0);
        EXPECT_EQ(enemy.state, EnemyState::chase);
        EXPECT_EQ(enemy.facing(), enemy.x < on_button ? 1 : -1);
    });

    room.hero().x = 2000;
    EXPECT_EQ(room.step_until([&] { return enemies() == 4; }), 210);
    room.step(1000);
    // At a pair every 210 steps, 1000 more steps would bring four pairs and so 12 enemies; the
    // crowd stops at 8.
    EXPECT_EQ(enemies(), 8);
}

TEST_F(ChargeEvent, EndsAtTheTriggerEvenIfTheHeroStaysInIt) {
    const rt::Mixer& audio = room.game.audio;
    stand_at(on_button, 5);
    EXPECT_TRUE(audio.is_playing(snd_music_1) && !audio.is_playing(snd_main));

    stand_at(5000, 65);
    EXPECT_TRUE(!audio.is_playing(snd_music_1) && audio.is_playing(snd_main));
    EXPECT_FALSE(room.game.exists(Kind::o_event_charge_stop));
    EXPECT_GT(room.game.achievements.progress[static_cast<std::size_t>(Achievement::defender)], 0);
    EXPECT_TRUE(room.game.placed<o_elevator>(101507)->lock);
    room.step(300);
    // These 300 steps are longer than the 210 between waves, so a wave still to come would show.
    // Just the first pair is there.
    EXPECT_EQ(enemies(), 2);
}

}  // namespace
}  // namespace vk
