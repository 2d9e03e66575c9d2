/*
 * Drops nuts, items and experience orbs near the hero and steps the room until they are picked up
 * or must have stayed where they are. Success is read from the hero's belongings and stats,
 * failure from the objects still in the room.
 */
#include "interface/pickups.hpp"

#include <gtest/gtest.h>

#include "interface/notification.hpp"
#include "support/test_room.hpp"

namespace vk {
namespace {

TEST(Pickups, EveryThrowNearTheHeroEndsInHisHands) {
    TestRoom room;
    for (int i = 0; i < 40; ++i) {
        // The throws start 10 apart, from 200 left of the hero to 190 right. The handle turns
        // false once the nut is taken.
        const Handle<o_nut> nut = drop_nut(room.game, TestRoom::start + Vec2{10.0 * i - 200, -200});
        nut->toss(i % 2 == 0 ? locker_toss : shop_toss);
        ASSERT_GT(room.step_until([&] { return !nut || nut->drop; }, 200), 30);
        // Moves the hero to between 180 left and 171 right of the landed nut, so that pickup is
        // tried from many distances.
        if (nut) room.hero().x = nut->x + 9 * i - 180;
        ASSERT_GE(room.step_until([&] { return !nut; }, 120), 0) << "throw " << i;
        room.hero().x = TestRoom::start.x;
    }
    EXPECT_EQ(room.game.belongings.gear, 40);
}

TEST(Pickups, OneThatDoesNotFitOrIsBehindAPlatformStaysWhereItLies) {
    TestRoom room({.objects = {"o_coll_oneway 3900 1700 width=400 height=20"}});
    // Eight kinds fill eight of the nine rows, which leaves one row for the two items below.
    for (int id = 1; id <= 8; ++id) room.game.belongings.add(static_cast<Item>(id), 1);
    // Both start for the hero, and the one loses the last row to the other on the way.
    drop_item(room.game, {2050, 1900}, Item::axe, 1);
    drop_item(room.game, {2150, 1900}, Item::key_card, 1);
    room.step(seconds(6));
    ASSERT_EQ(room.game.count(Kind::o_item), 1);
    EXPECT_LT(room.game.first(Kind::o_item)->distance_to(room.hero()), 250);
    EXPECT_GE(room.step_until([&] { return room.game.exists(Kind::o_notification); }, seconds(3)), 0);
    EXPECT_EQ(room.game.first<o_notification>()->message.text, "Full Inventory");

    room.hero().x = 4100;
    drop_nut(room.game, {4100, 1600});
    room.step(seconds(3));
    EXPECT_EQ(room.game.belongings.gear, 0);
}

TEST(Experience, ACloudOfOrbsAllArriveAndEachLevelCostsTwoMore) {
    TestRoom room;
    for (int i = 0; i < 50; ++i) room.game.create(Kind::o_experience, {2600, 1900});
    room.step(seconds(15));
    EXPECT_EQ(room.game.stats.level, 3);
    EXPECT_EQ(room.game.stats.exp_point, 3);
    // The levels cost 10, 12 and 14, which is 36 in all. The 14 orbs left do not reach the 16 that
    // the next level would cost.
    EXPECT_EQ(room.game.stats.experience, 50 - 36);
    EXPECT_FALSE(room.game.exists(Kind::o_fx_experience) || room.game.exists(Kind::o_fx_level_up));
}

}  // namespace
}  // namespace vk
