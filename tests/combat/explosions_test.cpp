/*
 * Sets off blasts, mines and barrels and checks whom they hurt, how they are layered and how they
 * spread. The first test places a target of each sort around one blast and reads the damage after
 * a single step. The mine and barrel tests count the steps between one explosion and the next, so
 * a change to a fuse or a burning time shows up here.
 */
#include <gtest/gtest.h>

#include "combat/armed_room.hpp"
#include "combat/explosion.hpp"
#include "combat/mine.hpp"
#include "frame/layers.hpp"
#include "world/breakables/breakable.hpp"

namespace vk {
namespace {

TEST(Explosions, EachKindDoesWhatItShouldToEverythingInReach) {
    struct Case {
        Blast blast;
        const char* saved;
        int hero, enemy, barrel, box;
        bool stuns;
    };
    // explosion_damage=3 takes 3 off the hero's damage alone: the barrel's 5 becomes 2, and the
    // boss bomb's 2 stops at 0 rather than healing. The boss corpse ignores it and still deals 5,
    // and dodge=100 does not avoid a mine. A mine leaves barrels unhurt, and the two kinds with
    // zeros throughout hurt nothing here.
    for (const Case& blast : {Case{Blast::barrel, "", 5, 5, 5, 5, true},
                              {Blast::barrel, "explosion_damage=3", 2, 5, 5, 5, true},
                              {Blast::robot, "", 5, 5, 5, 5, false},
                              {Blast::exploder, "", 3, 3, 3, 3, false},
                              {Blast::exploder, "game_difficulty=1", 4, 4, 4, 4, false},
                              {Blast::boss_bomb, "", 2, 0, 0, 0, false},
                              {Blast::boss_bomb, "explosion_damage=3 hp=5", 0, 0, 0, 0, false},
                              {Blast::boss_corpse, "explosion_damage=3", 5, 0, 0, 0, false},
                              {Blast::mine, "dodge=100", 5, 5, 0, 5, true},
                              {Blast::shot_mine, "", 0, 0, 0, 0, false},
                              {Blast::small_grenade, "", 0, 0, 0, 0, false}}) {
        SCOPED_TRACE(fmt::format("blast {} {}", static_cast<int>(blast.blast), blast.saved));
        TestRoom room({.saved = blast.saved});
        // Read before the blast, since some rows set hp in the saved state.
        const int hp = room.game.stats.hp;
        auto& enemy = place_dummy(room, 2200);
        const auto& mine = room.place<o_mine>("o_mine 2100 2000");
        std::vector<Breakable*> breakables;
        for (const char* kind : {"o_barrel", "o_loot_box", "o_ventilation", "o_box"}) {
            breakables.push_back(&room.place<Breakable>(fmt::format("{} 2200 2000", kind)));
            // With 50 hp each of them outlasts the blast, so the pointers stay good for the checks
            // below.
            breakables.back()->hp = 50;
        }
        explode(room.game, blast.blast, {2100, 1950});
        room.step();

        EXPECT_EQ(hp - room.game.stats.hp, blast.hero);
        EXPECT_EQ(100 - enemy.hp, blast.enemy);
        // The dummy is already stunned for 100,000 steps, so a wait of 90 can only come from the
        // blast's own stun.
        EXPECT_EQ(enemy.state_wait_duration == 90, blast.stuns);
        for (const Breakable* thing : breakables)
            EXPECT_EQ(50 - thing->hp, thing->is(Kind::o_barrel) ? blast.barrel : blast.box);
        // Each kind lights a nearby mine, even those that do no damage. The 10 is the delay that
        // the mine chain below counts.
        EXPECT_EQ(mine.alarm[0], 10);
        // The hit area must be gone after one step, or the blast would go on hurting.
        EXPECT_FALSE(room.game.exists(Kind::o_hitbox_explosion));
    }
}

TEST(Explosions, TheGreatBlastsFlareOverTheForegroundAndTheDarkness) {
    TestRoom room;
    fireball(room.game, {2000, 1900});
    room.game.create(Kind::o_fx_poison_explosion, {2500, 1900});
    room.game.create(Kind::o_fx_enemy_explosion, {3000, 1900});
    // A smaller depth is drawn further in front, so each flare must lie below both the darkness
    // and the foreground layer.
    const int darkness = room.game.first(Kind::obj_light_ctrl)->depth;
    for (const Kind blast : {Kind::o_fx_explosion, Kind::o_fx_poison_explosion, Kind::o_fx_enemy_explosion}) {
        ASSERT_TRUE(room.game.exists(blast));
        EXPECT_LT(room.game.first(blast)->depth, std::min(darkness, layer::FG));
    }
}

TEST(Mines, ArmAfterASecondAndSetEachOtherOff) {
    TestRoom room;
    for (const int x : {2000, 2250, 2500}) room.place(fmt::format("o_mine {} 2001", x));
    const auto mines = [&] { return room.game.count(Kind::o_mine); };
    // 60 steps of arming and 10 of fuse make 70. The next mines are armed by then, so each needs
    // only the 10-step fuse lit by its neighbour's blast.
    EXPECT_EQ(room.step_until([&] { return mines() == 2; }), 70);
    EXPECT_EQ(room.step_until([&] { return mines() == 1; }), 10);
    EXPECT_EQ(room.step_until([&] { return mines() == 0; }), 10);
    EXPECT_EQ(room.game.stats.hp, 5);
}

TEST(Barrels, BurnForFiftyStepsAndLightTheirNeighbours) {
    TestRoom room({.objects = {"o_barrel 4000 2000", "o_barrel 4300 2000"}});
    // One hit of 0.6 is not enough to light the barrel, and a hundred steps later both still
    // stand. The second hit goes to the same barrel and brings it to 1.2. The cast is unchecked
    // and relies on the kind asked for.
    static_cast<Breakable*>(room.game.first(Kind::o_barrel))->hit(0.6, Blow::bullet);
    room.step(100);
    ASSERT_EQ(room.game.count(Kind::o_barrel), 2);

    static_cast<Breakable*>(room.game.first(Kind::o_barrel))->hit(0.6, Blow::bullet);
    EXPECT_EQ(room.step_until([&] { return room.game.count(Kind::o_barrel) == 1; }), 51);
    // The neighbour starts to burn only when the first one blows up, so the full wait runs again
    // instead of overlapping.
    EXPECT_EQ(room.step_until([&] { return room.game.count(Kind::o_barrel) == 0; }), 51);
}

}  // namespace
}  // namespace vk
