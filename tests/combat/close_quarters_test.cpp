/*
 * Plays out melee swings, deployed mines and robots, and turrets, one simulated step at a time,
 * and compares exact step counts, positions and damage. Each scene starts from a saved-state
 * string, usually made by holding, then drives sticks, keys or buttons and steps the room. Dummies
 * with 100 hp stand in as targets, so damage reads as 100 minus what is left.
 */
#include <array>

#include <gtest/gtest.h>

#include "art/combat.hpp"
#include "combat/armed_room.hpp"
#include "combat/robot.hpp"
#include "combat/turrets.hpp"
#include "frame/camera.hpp"
#include "hero/damage.hpp"
#include "sounds.hpp"

namespace vk {
namespace {

TEST(Melee, ASwingStrikesOnceWhatIsAheadAndTheNextFollows) {
    struct Case {
        Item weapon;
        int strike, swing;
        double damage;
    };
    for (const Case& melee : {Case{Item::wrench, 17, 27, 1}, {Item::pipe, 27, 38, 1}, {Item::axe, 34, 50, 1.75}}) {
        TestRoom room({.saved = holding(melee.weapon)});
        const auto& ahead = place_dummy(room, 1780);
        const auto& behind = place_dummy(room, 2220);
        room.push_aim_stick(180);
        room.step();
        // The count starts after the one step already taken above.
        EXPECT_EQ(room.step_until([&] { return ahead.hp < 100; }), melee.strike);
        // The first blow leaves exactly 100 - damage, so the strict comparison waits for the
        // second. A swing that struck twice would end this wait before the full swing length; the
        // axe, for example, must take 50 steps to bring 98.25 down to 96.5.
        EXPECT_EQ(room.step_until([&] { return ahead.hp < 100 - melee.damage; }), melee.swing);
        EXPECT_EQ(ahead.hp, 100 - 2 * melee.damage);
        EXPECT_EQ(behind.hp, 100);
    }
}

TEST(Deploying, NeedsFreeFloorAheadAndAFreshPress) {
    // The first row puts its object far from the hero and shows that a deploy does work; the other
    // three block the spot ahead.
    const auto cases = std::to_array<std::pair<const char*, int>>({{"o_coll_snow 0 0", 1},
                                                                   {"o_coll 2160 1500 width=100 height=500", 0},
                                                                   {"o_coll_door 2180 1500 width=100 height=500", 0},
                                                                   {"o_ventilation 2270 2000", 0}});
    for (const auto& [obstacle, mines] : cases) {
        TestRoom room({.objects = {obstacle}, .saved = holding(Item::mine, 3)});
        room.push_aim_stick(0);
        // A deploy lasts 40 steps, so 80 leave time for a second one. The stick stays pushed
        // throughout, and still only one of the three mines may go down.
        room.step(80);
        EXPECT_EQ(room.game.count(Kind::o_mine), mines) << obstacle;
        EXPECT_EQ(room.game.belongings.inventory.count(Item::mine), 3 - mines) << obstacle;
    }
}

TEST(Deploying, AHitLateInADeployPushesTheHeroOnlyUntilTheDeployWouldHaveEnded) {
    // A hit normally holds the hero for 5 steps. On step 10 it runs its full length and pushes 5 *
    // 20 = 100; on step 38 only 2 of the deploy's 40 steps remain, so it pushes 2 * 20 = 40.
    for (const int hit_on : {10, 38}) {
        TestRoom room({.saved = holding(Item::mine)});
        room.hero().state = player_mine;
        room.step(hit_on);
        room.hero().knockback = 20;
        player_hurt(room.hero(), 180, 1, 100);
        const double before = room.hero().x;
        EXPECT_EQ(room.step_until([&] { return room.hero().state == player_idle; }), hit_on == 10 ? 5 : 40 - hit_on)
            << hit_on;
        // These extra steps would show a push that went on after the hero was idle again.
        room.step(10);
        EXPECT_EQ(before - room.hero().x, hit_on == 10 ? 100 : 20 * (40 - hit_on)) << hit_on;
    }
}

TEST(Robot, IsDrivenInTheHerosPlaceAndHandsControlBackHoweverItEnds) {
    // Lambdas without captures convert to plain function pointers, which lets one table hold every
    // way to end the drive. Whatever the ending, the same state must be restored afterwards.
    const auto endings = std::to_array<std::pair<const char*, void (*)(TestRoom&)>>({
        {"key", [](TestRoom& room) { room.tap(Key::Q); }},
        {"button", [](TestRoom& room) { room.tap_button(TouchButtons::reload); }},
        {"laser", [](TestRoom& room) { room.game.first<o_bot>()->burn(); }},
        {"pit", [](TestRoom& room) { room.place("o_coll_death 2500 1900 width=2000 height=100"); }},
        {"hit on the hero", [](TestRoom& room) { player_hurt(room.hero(), 0, 1, 0); }},
    });
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        TestRoom room({.saved = holding(Item::bot)});
        room.push_aim_stick(0);
        // Long enough for the 40-step deploy to finish, so the robot is standing before the key
        // goes down.
        room.step(45);
        room.release_sticks();
        room.game.input.key_down(Key::D);
        room.step(60);
        room.game.input.key_up(Key::D);
        ASSERT_TRUE(room.game.exists(Kind::o_bot));
        // The robot walks 10 a step, so 60 steps carry it 600 from where it was set down at 2120.
        // The hero must not move with it.
        EXPECT_EQ(room.game.first<o_bot>()->x, 2720);
        EXPECT_EQ(room.hero().x, TestRoom::start.x);

        end(room);
        room.step(40);
        EXPECT_FALSE(room.game.exists(Kind::o_bot));
        // The disabled controls, the open screen and the camera target each have to be given back;
        // one left over would leave the hero stuck or out of view.
        EXPECT_FALSE(room.game.controls.player_disable);
        EXPECT_FALSE(room.game.screens.any());
        EXPECT_EQ(room.game.first<o_camera>()->target.find(room.game), &room.hero());
    }
}

TEST(Robot, WalksByKeysAsItStandsAndOnlyTheStickTurnsItAndRunsIt) {
    for (const bool by_stick : {false, true}) {
        SCOPED_TRACE(by_stick ? "stick" : "keys");
        TestRoom room({.saved = holding(Item::bot)});
        room.push_aim_stick(0);
        room.step(45);
        room.release_sticks();
        const o_bot& robot = *room.game.first<o_bot>();
        const double set_down_at = robot.x;

        // Both inputs drive it left at the same speed. With the key it keeps facing right and
        // moves backwards in its idle pose; the stick turns it round.
        by_stick ? room.push_move_stick(180) : room.game.input.key_down(Key::A);
        bool heard = false;
        for (int step = 0; step < 30; ++step) {
            room.step();
            // Collected over all the steps, because a footstep may have ended by the time the loop
            // does.
            heard |= room.game.audio.is_playing(snd_bot_footstep);
        }
        EXPECT_EQ(robot.x, set_down_at - 300);
        EXPECT_EQ(robot.facing(), by_stick ? -1 : 1);
        EXPECT_EQ(robot.skeleton.animation(), by_stick ? anim::run : anim::idle);
        EXPECT_EQ(room.game.exists(Kind::o_fx_dust), by_stick);
        EXPECT_EQ(heard, by_stick);
    }
}

TEST(Turrets, ThePlacedOneFiresTwentyFiveShotsAtWhatItCanSee) {
    struct Case {
        double enemy_x;
        int facing;
        bool wall;
        double damage;
    };
    // Facing right, the turret hits at 600 but not at 200 or 900; facing left, it hits at 900. The
    // last row repeats the first with a wall in the line of fire.
    for (const Case& scene : {Case{6600, 1, false, 25},
                              {6200, 1, false, 0},
                              {6900, 1, false, 0},
                              {5100, -1, false, 25},
                              {6600, 1, true, 0}}) {
        TestRoom room;
        if (scene.wall) room.place("o_coll 6300 1700 width=64 height=300");
        const auto& turret = room.place<Turret>(fmt::format("o_mini_turret 6000 2001 image_xscale={}", scene.facing));
        auto& enemy = place_dummy(room, scene.enemy_x);
        for (int step = 0; step < 700; ++step) {
            // Hits push the enemy, so it is put back before each step to keep the distance under
            // test.
            enemy.x = scene.enemy_x;
            room.step();
        }
        EXPECT_EQ(100 - enemy.hp, scene.damage) << scene.enemy_x;
        // The turret breaks once its shots are spent, so one that never saw a target must still be
        // whole.
        EXPECT_EQ(turret.turret_break, scene.damage > 0);
    }
}

TEST(Turrets, TheFixedOneOverheatsUntilTheHeroReArmsIt) {
    TestRoom room({.objects = {"o_turret 2100 2000"}});
    const auto& turret = *room.game.first<o_turret>();
    auto& enemy = place_dummy(room, 2800);
    // The condition also holds the enemy in place, as it runs again for each step. The turret is
    // read through a reference and so shows the current flag.
    EXPECT_EQ(room.step_until([&] {
        enemy.x = 2800;
        return turret.turret_break;
    }),
              300);
    EXPECT_LT(enemy.hp, 85);
    EXPECT_TRUE(room.game.exists(Kind::o_textbox));

    // One press of the action button both re-arms the turret and closes the text box that the
    // overheating opened.
    room.tap_button(TouchButtons::action);
    EXPECT_FALSE(turret.turret_break);
    EXPECT_FALSE(room.game.exists(Kind::o_textbox));
}

}  // namespace
}  // namespace vk
