/*
 * Drives enemies through the game step by step and checks when they notice, chase, strike, tire,
 * ail, die and get spawned. Each test builds a fresh Den, puts enemies in by a placement string or
 * through a trigger object, steps the game, and compares step counts, positions, wounds and kills
 * with fixed numbers. A count starts at the call that waits, so steps spent before it shift the
 * expected number. Several tests pair the shared list of creatures by index with their own arrays
 * or with a bare index, so its order can't change without theirs.
 */
#include <gtest/gtest.h>

#include "art/enemies.hpp"
#include "enemies/den.hpp"
#include "world/lifts/huge_lift.hpp"

namespace vk {
namespace {

using enum EnemyState;

// Each within sight of the hero, who stands at 2000.
const std::vector<std::string> creatures{"o_enemy_bug 3000 2000", "o_enemy_spike 3000 2000", "o_enemy_fly 3000 1850",
                                         "o_enemy_explosion 3000 1900"};

// A whole hunt runs in order: one step to notice, one more to reach full pace, then the wind-up,
// counted from the step on which the attack state is first seen. The hero is to the left, hence
// the negative speed. For the bug, hardcore raises the pace from 12 to 16.8 and the damage from 1
// to 2 but leaves the wind-up at 35.
TEST(Creatures, NoticeChaseWindUpAndStrikeOnBothDifficulties) {
    struct Case {
        int creature;
        bool hardcore;
        double pace;
        int wind_up, damage;
    };
    for (const Case& hunt : {Case{0, false, 12, 35, 1},
                             {0, true, 16.8, 35, 2},
                             {1, false, 12, 35, 1},
                             {1, true, 16.8, 35, 2},
                             {2, false, 12, 25, 1},
                             {2, true, 16, 25, 2},
                             {3, false, 9, 61, 3},
                             {3, true, 12.8, 61, 4}}) {
        SCOPED_TRACE(creatures[hunt.creature] + (hunt.hardcore ? " hardcore" : ""));
        Den den({}, hunt.hardcore);
        const Handle<o_enemy_parent> enemy = den.release(creatures[hunt.creature]);
        ASSERT_EQ(den.steps_until(*enemy, chase), 1);
        den.step();
        EXPECT_NEAR(enemy->h_speed, -hunt.pace, 0.01);
        ASSERT_GT(den.steps_until(*enemy, attack), 0);
        // Asking also destroys the thrower's spikes, and the wait below asks again as it steps, so
        // the wound that ends it comes from the strike and its damage is not mixed with a spike's.
        const auto unhurt = [&] {
            den.game.destroy_all(Kind::o_spike_enemy);
            return den.wounds() == 0;
        };
        EXPECT_EQ(den.step_until([&] { return !unhurt(); }), hunt.wind_up);
        EXPECT_EQ(den.wounds(), hunt.damage);
        EXPECT_FALSE(den.game.exists(Kind::o_hitbox_enemy));
    }
}

/// Lets the creature wind up for `lands` steps and strike once, or blow up, while the hero stands `offset` ahead of
/// it along its facing, and says whether the hero was hurt. The final boss only swings at a hero near it, so its
/// wind-up starts with the hero close by, and it stands still. An exploder is gone once it has blown up.
bool struck_at(Den& den, Handle<o_enemy_parent> enemy, double offset, int lands) {
    // This boss stands still when put into the attack state, so its swing can't be started that
    // way and is recognised by the animation on track 1 instead.
    const bool swings_by_itself = enemy->is(Kind::o_enemy_boss_poison);
    if (swings_by_itself) {
        enemy->stun(1000);  // which keeps its bombs in
        den.hero().move_to({enemy->x + enemy->facing() * 100, TestRoom::floor});
        den.step_until([&] { return enemy->skeleton.animation(1) == anim::attack; });
    } else {
        enemy->state = attack;
    }
    // The wait above has already spent the first step of the boss's swing, so its count starts at
    // 1: with `lands` at 45 it gets 44 more steps. A wound ends the loop early.
    for (int step = swings_by_itself ? 1 : 0; step < lands && den.wounds() == 0; ++step) {
        // The hero is put back before each step, so the offset holds even if the enemy has moved.
        // The handle is empty once an exploder has blown up, and then the hero stays where he was.
        if (enemy) den.hero().move_to({enemy->x + enemy->facing() * offset, TestRoom::floor});
        den.step();
    }
    return den.wounds() > 0;
}

TEST(Creatures, StrikeAHeroPressedAgainstThemOnTheStrikingSideAsFarAsTheirReach) {
    struct Case {
        const char* enemy;
        double body;  ///< Half its width.
        double far;   ///< Where its strike ends, ahead of its origin.
        bool both_sides;
        int lands;  ///< Steps into its wind-up.
    };
    constexpr double hero_half_width = 50;
    for (const Case& blow : {Case{"o_enemy_bug 6000 2000", 100, 176.8, false, 35},
                             {"o_enemy_spike 6000 2000", 100, 176.8, false, 35},
                             {"o_enemy_fly 6000 1850", 110, 183.2, false, 25},
                             {"o_enemy_explosion 6000 1900", 80, 320, true, 61},
                             {"o_enemy_boss_bug 6000 2000", 230, 328, false, 50},
                             {"o_enemy_boss_poison 6000 2000", 180, 488, true, 45}}) {
        for (const int facing : {1, -1}) {
            // Offsets run from origin to origin, so half the hero's width is added to body and
            // reach alike. For the bug, touching is 100 + 50 = 150 and the edge is 176.8 + 50 =
            // 226.8: the hero is hit at 0, 149 and 225.8, and missed at 227.8 and, behind its
            // back, at -149.
            const double touching = blow.body + hero_half_width;
            const double edge = blow.far + hero_half_width;
            // Right under it, pressed against its front, at the end of its reach, past it, and against its back.
            for (const auto& [offset, hit] : {std::pair{0.0, true},
                                              {touching - 1, true},
                                              {edge - 1, true},
                                              {edge + 1, false},
                                              {-touching + 1, blow.both_sides}}) {
                SCOPED_TRACE(std::string(blow.enemy) + " facing " + std::to_string(facing) + " hero " +
                             std::to_string(offset) + " ahead");
                // Wounds are measured from full health, so a hero hurt at one offset would spoil
                // the next; hence a new room for each.
                Den den;
                const Handle<o_enemy_parent> enemy = den.release(blow.enemy);
                enemy->face(facing);
                EXPECT_EQ(struck_at(den, enemy, offset, blow.lands), hit);
            }
        }
    }
}

// The hero is at 2000, so a bug at 3300 is 1300 away: too far normally, near enough in hardcore. A
// bug 300 above him misses him, while a flyer much higher up does not. A plain o_coll between them
// blinds the flyer but not the bug; a door blinds the bug too.
TEST(Creatures, AreBlindToAHeroTooFarTooHighOrScreenedOff) {
    struct Case {
        const char* enemy;
        const char* screen;
        bool hardcore, notices;
    };
    for (const Case& sight : {Case{"o_enemy_bug 3300 2000", "", false, false},
                              {"o_enemy_bug 3300 2000", "", true, true},
                              {"o_enemy_bug 2600 1700", "", false, false},
                              {"o_enemy_bug 3000 2000", "o_coll", false, true},
                              {"o_enemy_bug 3000 2000", "o_coll_door", false, false},
                              {"o_enemy_fly 2600 1400", "", false, true},
                              {"o_enemy_fly 3000 1900", "o_coll", false, false},
                              {"o_enemy_explosion 3000 1900", "o_coll_door", false, false}}) {
        SCOPED_TRACE(std::string(sight.enemy) + " " + sight.screen);
        Den den({}, sight.hardcore);
        // The screen stands at 2500, between the hero and an enemy at 3000, and has to be there
        // before the single step in which the enemy may notice him.
        if (*sight.screen != 0) den.place(std::string(sight.screen) + " 2500 1800 image_yscale=6");
        const o_enemy_parent& enemy = den.release(sight.enemy);
        den.step();
        EXPECT_EQ(enemy.state == chase, sight.notices);
    }
}

TEST(Creatures, GiveUpAChaseExceptInTheRoomsThatMakeThemRelentless) {
    // Steps until each creature gives up, in the order of `creatures`.
    constexpr std::array patience{120, 120, 100, 150};
    for (const Room room : {Room::rm_level_1, Room::rm_level_13, Room::rm_room_boss}) {
        for (std::size_t i = 0; i < creatures.size(); ++i) {
            SCOPED_TRACE(creatures[i]);
            Den den({.as = room});
            o_enemy_parent& enemy = den.release(creatures[i]);
            // Far out of the hero's sight, so nothing renews the chase while its patience runs
            // out.
            enemy.x = 8000;
            enemy.state = chase;
            // In the boss room only the spike thrower, at index 1, still tires; in rm_level_13
            // none of them does.
            const bool tires = room == Room::rm_level_1 || (room == Room::rm_room_boss && i == 1);
            // The limit of 200 lies beyond the longest patience, 150, so -1 means that the chase
            // really goes on.
            EXPECT_EQ(den.step_until([&] { return enemy.state == wait; }, 200), tires ? patience[i] : -1);
        }
    }
}

TEST(Creatures, ArePushedSlowedAndStunned) {
    for (const std::string& creature : creatures) {
        SCOPED_TRACE(creature);
        Den den;
        o_enemy_parent& enemy = den.release(creature);
        enemy.move_to({8000, 2000});
        // At a speed of 30 a push of 300 takes 10 steps, well within the stun of 90, so the enemy
        // has come to rest at 8300 when it wanders again.
        den.game.hit.knockback_speed = 30;
        enemy.knockback = 300;
        enemy.hurt(Kind::o_player, 1);
        enemy.stun(90);
        EXPECT_EQ(den.steps_until(enemy, wander), 90);
        EXPECT_NEAR(enemy.x, 8300, 0.01);

        den.step();
        const double pace = std::abs(enemy.h_speed);
        enemy.slow_down();
        den.step(10);
        EXPECT_DOUBLE_EQ(std::abs(enemy.h_speed), pace / 4);
        // The slowdown lasts five seconds from slow_down(), and ten of those steps were spent
        // before this wait begins.
        EXPECT_EQ(den.step_until([&] { return enemy.effect_freeze == 1; }), seconds(5) - 10);
    }
}

// The bug's wind-up of 35 steps becomes 140 when slowed. The poison has to run out within that
// time, since the regular skin is expected back by the moment of the bite.
TEST(Creatures, ASlowedBiteTakesFourTimesAsLongAndPoisonWearsOff) {
    Den den;
    o_enemy_parent& bug = den.release("o_enemy_bug 2120 2000");
    ASSERT_GT(den.steps_until(bug, attack), 0);
    bug.slow_down();
    bug.poison();
    EXPECT_EQ(bug.skeleton.skin(), skin::poison);
    EXPECT_EQ(den.steps_until_hero_is_hurt(), 4 * 35);
    EXPECT_EQ(bug.hp, 4);
    EXPECT_EQ(bug.skeleton.skin(), skin::regular);
}

TEST(Creatures, WearTheLookOfTheirAilmentUntilItWearsOff) {
    std::vector<std::string> everyone = creatures;
    everyone.insert(everyone.end(), {"o_enemy_boss_bug 3000 2000", "o_enemy_boss_poison 3000 2000"});
    for (const std::string& creature : everyone) {
        SCOPED_TRACE(creature);
        Den den;
        o_enemy_parent& enemy = den.release(creature);
        // Enough health to outlive the poison, which would otherwise kill a weak creature before
        // its look could change back.
        enemy.hp = 100;
        EXPECT_EQ(enemy.skeleton.skin(), skin::regular);
        enemy.freeze();
        EXPECT_EQ(enemy.skeleton.skin(), skin::freeze);
        // Poison shows over a freeze that is still running.
        enemy.poison();
        EXPECT_EQ(enemy.skeleton.skin(), skin::poison);
        den.step(seconds(1));
        EXPECT_EQ(enemy.skeleton.skin(), skin::poison) << "poisoned still, and thawed";
        den.step(60);
        EXPECT_EQ(enemy.skeleton.skin(), skin::regular);
    }
}

TEST(Creatures, EveryKillIsCountedOnceAndSpillsItsOrbs) {
    constexpr std::array orbs{4, 8, 5, 6};
    for (std::size_t i = 0; i < creatures.size(); ++i) {
        SCOPED_TRACE(creatures[i]);
        Den den;
        // A handle rather than a reference, because the enemy is destroyed during the test and the
        // wait below asks whether it still exists.
        const Handle<o_enemy_parent> enemy = den.release(creatures[i]);
        enemy->x = 9000;
        enemy->hurt(Kind::o_player, 1000);
        enemy->stun(90);  // as a barrel does to what it kills
        // The limit is shorter than the stun of 90, so a stun that held up the death would fail
        // here.
        ASSERT_GT(den.step_until([&] { return !enemy; }, 70), 0);
        EXPECT_EQ(den.game.count(Kind::o_experience), orbs[i]);
        EXPECT_EQ(den.kills(), i == 3 ? 1 : 0);  // a corpse counts when it fades
        // Long enough for the corpse to fade. The exploder, counted at once, must still stand at 1
        // afterwards, which shows that no kill is counted twice.
        den.step(400);
        EXPECT_EQ(den.kills(), 1);
        EXPECT_EQ(den.progress(Achievement::bug_slayer), 1);
        // A corpse left behind would still be drawn on the enemies' layer.
        for (const Instance* left : den.game.all()) EXPECT_NE(left->depth, layer::Enemy) << left->traits().name;
    }
}

// A state without a routine must neither move the enemy nor pass into another state. For the
// poison boss even chase and attack are such states, which is why struck_at() waits for its swing.
TEST(Creatures, StandStillForGoodInAStateThatTheirKindHasNoRoutineFor) {
    struct Case {
        const char* enemy;
        EnemyState state;
    };
    for (const Case& idle : {Case{"o_enemy_bug 8000 2000", dash},
                             {"o_enemy_spike 8000 2000", event},
                             {"o_enemy_fly 8000 1800", jump},
                             {"o_enemy_explosion 8000 1800", event},
                             {"o_enemy_boss_poison 8000 2000", chase},
                             {"o_enemy_boss_poison 8000 2000", attack}}) {
        SCOPED_TRACE(idle.enemy);
        Den den;
        o_enemy_parent& enemy = den.release(idle.enemy);
        // One ordinary step comes first, so the state is changed on an enemy that is already
        // running.
        den.step();
        enemy.state = idle.state;
        const Vec2 where = enemy.position();
        den.step(200);
        EXPECT_EQ(enemy.state, idle.state);
        EXPECT_EQ(enemy.position(), where);
    }
}

// The corpse comes down on a box, on an elevator's event area, or starts at 2600 with nothing
// placed under it. Each way it has to vanish and count exactly once.
TEST(Flyer, CorpseIsCountedWhereverItEndsUp) {
    for (const char* ground : {"o_box 6000 2000", "o_coll_elevator_event 6000 1800 image_xscale=10", ""}) {
        SCOPED_TRACE(ground);
        Den den;
        const bool out_of_room = *ground == 0;
        if (!out_of_room) den.place(ground);
        den.game.create(Kind::o_enemy_fly_die, {6000, out_of_room ? 2600.0 : 1200.0});
        den.step(300);
        EXPECT_EQ(den.kills(), 1);
        EXPECT_FALSE(den.game.exists(Kind::o_enemy_fly_die));
    }
}

TEST(Exploder, BlastsChain) {
    Den den({}, true);
    den.release("o_enemy_explosion 8000 1500").hurt(Kind::o_player, 10);
    // The stun outlasts the 200 steps of the test, so this one can't go off by its own attack;
    // only the blast of its neighbour, 100 away, accounts for the second kill.
    den.release("o_enemy_explosion 8100 1500").stun(1000);
    den.step(200);
    EXPECT_EQ(den.kills(), 2);
    EXPECT_FALSE(den.game.exists(Kind::o_enemy_parent));
}

// The block's top is at 1800, 200 above the floor, so ending at that height shows that the bug
// jumped it. It stops about 200 short of the door's near side: 6900 - 32 - 200 = 6668, give or
// take 30.
TEST(BugWalker, JumpsALedgeInAChaseAndStopsShortOfADoor) {
    Den den({.objects = {"o_coll 6000 1800 width=1500 height=200", "o_coll_door 6900 1600 image_yscale=6"}});
    o_enemy_parent& bug = den.release("o_enemy_bug 5600 2000");
    bug.state = chase;
    // Less than the bug's patience of 120, so it is the door that ends the chase and not
    // weariness.
    EXPECT_LT(den.steps_until(bug, wait), 120);
    EXPECT_NEAR(bug.y, 1800, 1);
    EXPECT_NEAR(bug.x, 6900 - 32 - 200, 30);
}

TEST(BugWalker, WalksIntoAWallAndTurnsAfterItsPause) {
    Den den({.objects = {"o_coll 6500 1000 width=200 height=1000"}});
    const o_enemy_parent& bug = den.release("o_enemy_bug 6000 2000");
    // It walks for 201 steps, then pauses for 120 before it turns. Its front starts at about 6100,
    // half a width ahead of its origin, and has some 400 to go.
    EXPECT_EQ(den.step_until([&] { return bug.facing() < 0; }), 201 + 120);
    EXPECT_NEAR(bug.bbox().right, 6500, 1);
}

TEST(BugWalker, DroppedOnTheHugeLiftBreaksItsHatchInThreeBlowsAndFallsIn) {
    Den den({.objects = {"o_elevator_huge 8000 1900 up_pos=1000 down_pos=1900",
                         "o_coll_elevator_event 2000 1400 image_xscale=10.5",
                         "o_coll_event_enemy_create_hatch 2000 1900"}});
    const auto& lift = *den.game.first<o_elevator_huge>();
    // No enemy is placed by name: the hatch trigger, set where the hero starts, brings the bug in,
    // and it is there before the first step taken here.
    const auto& bug = *den.game.first<o_enemy_parent>();
    // Past 1500 the bug is below the event area at 1400, so it has fallen through.
    ASSERT_GT(den.step_until([&] { return bug.y > 1500; }, 600), 0);
    EXPECT_EQ(lift.hit_amount, 3);
}

TEST(SpikeThrower, ThrowsThreeSpikesOnlyAfterAChaseAndEvenIfThatHasEnded) {
    Den den;
    o_enemy_parent& thrower = den.release("o_enemy_spike 2800 2000");
    thrower.stun(1000);
    // Stunned without having chased, it throws nothing for 300 steps.
    EXPECT_EQ(den.step_until([&] { return den.game.exists(Kind::o_spike_enemy); }, 300), -1);

    thrower.state = chase;
    thrower.face(-1);
    // These steps of chase are enough to set the throw going. The stun that follows ends the chase
    // but not the throw, which still comes 60 steps later.
    den.step(15);
    thrower.stun(1000);
    EXPECT_EQ(den.steps_until_one(Kind::o_spike_enemy), 60);
    std::vector<int> sides;
    den.step(25);
    den.game.each(Kind::o_spike_enemy,
                  [&](Instance& spike) { sides.push_back(sign(std::trunc((spike.x - thrower.x) / 100))); });
    EXPECT_EQ(sides, (std::vector{1, 0, -1}));
    den.step(60);
    EXPECT_FALSE(den.game.exists(Kind::o_spike_enemy));
}

// The first two triggers lie where the hero stands and the third where the elevator does, and that
// contact sets them off. The elevator's two ends are equal, so it stays in place.
TEST(SpawnTriggers, ReleaseOneEnemyWithItsOrders) {
    struct Case {
        const char* trigger;
        Kind kind;
        EnemyState state;
        int facing;
    };
    for (const Case& cue : {Case{"o_coll_event_enemy_chase 2000 1900 enemy=197", Kind::o_enemy_spike, chase, 1},
                            {"o_coll_event_enemy_create 2000 1900 enemy=28 xscale=-1", Kind::o_enemy_bug, wander, -1},
                            {"o_coll_event_elevator_enemy 5000 1900 enemy=93", Kind::o_enemy_fly, wander, 1}}) {
        SCOPED_TRACE(cue.trigger);
        Den den({.objects = {"o_elevator 5000 1900 up_pos=1900 down_pos=1900"}});
        den.place(std::string(cue.trigger) + " xx=8000 yy=2000");
        den.step(5);
        // After five steps in contact with its trigger there is still one enemy, so a trigger does
        // not fire again.
        ASSERT_EQ(den.game.count(Kind::o_enemy_parent), 1);
        const auto& enemy = *den.game.first<o_enemy_parent>();
        EXPECT_EQ(enemy.kind(), cue.kind);
        EXPECT_EQ(enemy.state, cue.state);
        EXPECT_EQ(enemy.facing(), cue.facing);
    }
}

TEST(SpawnTriggers, ABoxDrawsABugThatBitesIt) {
    Den den({.objects = {"o_box 7000 2000", "o_coll_event_box_enemy 7000 1950 enemy=28 xx=8000 yy=2000"}});
    const Instance& box = *den.game.first(Kind::o_box);
    // Read before the bug arrives, so that a single bite shows as a loss of exactly 1.
    const double whole = box.health().value();
    ASSERT_GT(den.step_until([&] { return box.health() < whole; }, 300), 0);
    EXPECT_EQ(box.health(), whole - 1);
}

}  // namespace
}  // namespace vk
