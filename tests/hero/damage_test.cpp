/*
 * Hits the hero by calling player_hurt directly or by walking it into a kill zone, then steps the
 * room and checks health, armor, position and what is left in the room. The order under test is
 * dodge, then armor, then health.
 */
#include "hero/damage.hpp"

#include <gtest/gtest.h>

#include "art/hero.hpp"
#include "frame/transition.hpp"
#include "support/test_room.hpp"

namespace vk {
namespace {

void hit_from_the_left(TestRoom& room, int damage) {
    room.hero().knockback = 20;
    player_hurt(room.hero(), 0, damage, 100);
}

TEST(Damage, IsDodgedThenAbsorbedThenTakenFromHealth) {
    struct Case {
        const char* saved;
        int damage, hp, armor;
        double pushed;
    };
    // One point of armor takes the whole hit: with armor=2 a damage of 5 leaves hp 10, armor 1 and
    // no push. A dodge spares the armor too. A damage of -2 pushes the hero but must not heal it.
    for (const Case& hit : {Case{"", 3, 7, 0, 100},
                            {"armor=2", 5, 10, 1, 0},
                            {"armor=2 dodge=100", 5, 10, 2, 0},
                            {"hp=5", -2, 5, 0, 100}}) {
        SCOPED_TRACE(hit.saved);
        TestRoom room({.saved = hit.saved});
        hit_from_the_left(room, hit.damage);
        // After 59 steps the second hit still has no effect, and the single step below ends the
        // protection, so it lasts 60 steps.
        room.step(59);
        hit_from_the_left(room, hit.damage);  // still invulnerable
        EXPECT_EQ(room.game.stats.hp, hit.hp);
        EXPECT_EQ(room.game.stats.armor, hit.armor);
        EXPECT_EQ(room.hero().x - TestRoom::start.x, hit.pushed);
        room.step();
        EXPECT_EQ(room.hero().invulnerable, 0);
    }
}

TEST(Damage, AHitAbandonsADeploy) {
    TestRoom room({.saved = "item0_i=3 item0_n=1"});
    room.hero().state = player_mine;
    // A mine is set down only after 25 steps, so the hit at 20 comes before it leaves the
    // inventory.
    room.step(20);
    hit_from_the_left(room, 1);
    room.step(60);
    EXPECT_FALSE(room.game.exists(Kind::o_mine));
    EXPECT_EQ(room.game.belongings.inventory.count(Item::mine), 1);
}

TEST(Damage, AKillZoneCannotBeDodgedAndReturnsTheHeroToTheCheckpoint) {
    TestRoom room(
        {.objects = {"o_coll_checkpoint 1900 1500 width=200 height=500", "o_coll_death 3000 1900 width=200 height=100"},
         .saved = "dodge=100"});
    // The key stays down for the whole test. The 30 steps at the end are therefore how long the
    // hero is held at the checkpoint before it can walk.
    room.game.input.key_down(Key::D);
    room.step_until([&] { return room.game.stats.hp < 10; });
    EXPECT_EQ(room.game.stats.hp, 9);
    EXPECT_EQ(room.hero().position(), TestRoom::start);
    EXPECT_EQ(room.step_until([&] { return room.hero().x > TestRoom::start.x; }), 30);
}

TEST(Damage, DeathLeavesACorpseOnTheFloorAndSilence) {
    TestRoom room({.saved = "hp=2"});
    hit_from_the_left(room, 3);
    EXPECT_EQ(room.game.hero(), nullptr);
    // A damage of 3 met only 2 points of health, and the lower number is recorded.
    EXPECT_EQ(room.game.stats.damage_hp_fx, 2);
    EXPECT_TRUE(room.game.audio.playing_names().empty());

    room.step(60);
    const auto* corpse = room.game.first<o_player_die>();
    ASSERT_NE(corpse, nullptr);
    EXPECT_EQ(corpse->bbox().bottom, TestRoom::floor);
    EXPECT_EQ(corpse->skeleton.animation(), anim::hit);
}

TEST(Damage, NothingKillsDuringAFadeNotEvenWithoutAnInterface) {
    TestRoom room({.saved = "hp=2"});
    room.game.destroy_all(Kind::o_interface);
    room_transition(room.game, room.game.room());
    hit_from_the_left(room, 5);
    EXPECT_EQ(room.game.stats.hp, 1);
    EXPECT_FALSE(room.game.hero_died());
}

}  // namespace
}  // namespace vk
