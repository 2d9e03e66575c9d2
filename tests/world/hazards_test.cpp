/*
 * Checks the timing and reach of spikes, saws and hatches. Health read from the game's stats shows
 * when a hazard strikes, while hatches are followed through their flags, their rattle and the
 * enemy they release.
 */
#include <gtest/gtest.h>

#include "enemies/enemy.hpp"
#include "sounds.hpp"
#include "support/test_room.hpp"
#include "world/hazards/hatch.hpp"
#include "world/hazards/saw.hpp"

namespace vk {
namespace {

TEST(Spikes, SpareARunnerAndStrikeALingererOnce) {
    TestRoom room({.objects = {"o_spikes 2600 2000"}});
    const int hp = room.game.stats.hp;
    room.game.input.key_down(Key::D);
    room.step(140);
    room.game.input.key_up(Key::D);
    room.step(20);
    ASSERT_GT(room.hero().x, 3000);
    EXPECT_EQ(room.game.stats.hp, hp);

    room.hero().x = 2600;
    // Lingering costs one point after exactly 20 steps, and the 40 steps that follow may cost no
    // more.
    EXPECT_EQ(room.step_until([&] { return room.game.stats.hp < hp; }), 20);
    room.step(40);
    EXPECT_EQ(room.game.stats.hp, hp - 1);
}

TEST(Saws, CutAgainAndAgainWithoutPushOrDodge) {
    TestRoom room;
    const int hp = room.game.stats.hp;
    // Full dodge must not spare him, and his unchanged position shows that he is not pushed.
    room.game.stats.dodge = 100;
    room.place("o_saw 2010 1600 spd=0");
    EXPECT_GT(room.step_until([&] { return room.game.stats.hp == hp - 2; }, 300), 30);
    EXPECT_EQ(room.hero().position(), TestRoom::start);
}

TEST(Saws, OfOppositeSpeedsMirrorEachOther) {
    TestRoom room;
    const auto& one = room.place<o_saw>("o_saw 5000 1000");
    const auto& other = room.place<o_saw>("o_saw 5000 1000 spd=-3");
    room.step(25);
    // Without this, two saws that never moved would pass the mirror check below.
    EXPECT_GT(std::abs(one.coll_1->x - 5000), 50);
    EXPECT_NEAR(one.coll_1->x - 5000, 5000 - other.coll_1->x, 1e-6);
}

TEST(Hatches, RattleThenReleaseOneEnemyWhenArmedAndNear) {
    TestRoom room(
        {.objects = {"o_hatch 3300 1700 id=100001 enemy=197", "o_event_trigger 9000 500",
                     "o_coll_event_hatch_lock 2000 1900 hatch=100001", "o_coll_event_hatch 2000 1900 hatch=100001"}});
    const auto& hatch = *room.game.placed<o_hatch>(100001);
    room.step(5);
    EXPECT_FALSE(hatch.hatch_active || hatch.hatch_lock);

    room.game.destroy_all(Kind::o_event_trigger);
    EXPECT_NEAR(room.step_until([&] { return room.game.audio.is_playing(snd_hatch_rattle); }), 50, 1);
    EXPECT_FALSE(hatch.hatch_open);

    // From 2000 the hero was 1300 from the hatch and it only rattled; at 1100 it opens.
    room.hero().x = 2200;
    room.step(5);
    EXPECT_TRUE(hatch.hatch_open);
    EXPECT_FALSE(hatch.hatch_lock);
    ASSERT_EQ(room.game.count(Kind::o_enemy_spike), 1);
}

TEST(Hatches, SendTheirEnemyAfterWhatTheyNameOnlyWhenItIsNear) {
    for (const double box_x : {3500, 6000}) {
        TestRoom room;
        // Armed by hand, so no trigger is needed. The box then stands 700 away in the first case
        // and 3200 in the second, where the hero becomes the target instead.
        room.place<o_hatch>("o_hatch 2800 1700 target=238").hatch_active = true;
        const Instance& box = room.place("o_box " + std::to_string(box_x) + " 2000");
        room.step();
        const auto* released = room.game.first<o_enemy_parent>();
        ASSERT_NE(released, nullptr);
        EXPECT_EQ(released->target.find(room.game), box_x < 5000 ? &box : &room.hero());
    }
}

}  // namespace
}  // namespace vk
