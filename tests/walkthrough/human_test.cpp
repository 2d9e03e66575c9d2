#include <set>

#include <gtest/gtest.h>

#include "support/test_room.hpp"
#include "walkthrough/hands.hpp"

namespace vk {
namespace {

constexpr HumanPace steady_eyes{.reaction = 15, .slack = 4, .glance_every = 0};

TEST(HumanPace, SeesOnlyWhatWasOnScreenAReactionTimeAgo) {
    TestRoom room;
    Hands hands(room, steady_eyes);
    const Instance& near = room.place("o_enemy_bug 3000 2000");
    room.place("o_enemy_bug 11000 2000");  // far off screen

    std::vector<Vec2> where;  // the near bug after each step
    for (int step = 0; step < 60; ++step) {
        hands.idle();
        where.push_back(near.position());
        const std::vector<Seen>& enemies = hands.seen().enemies;
        if (step < steady_eyes.reaction) {
            EXPECT_TRUE(enemies.empty()) << step;
            continue;
        }
        ASSERT_EQ(enemies.size(), 1U) << step;
        EXPECT_EQ(enemies[0].position(), where[step - steady_eyes.reaction]) << step;
    }
    EXPECT_NE(where.front(), where.back()) << "the bug should have come for the hero";

    Hands quick(room);
    EXPECT_EQ(quick.seen().enemies.size(), 2U);
    EXPECT_EQ(quick.seen().enemies[0].position(), near.position());
}

TEST(HumanPace, KeysAreLateOnlyInAFightAndByNoMoreThanTheSlack) {
    TestRoom room;
    Hands hands(room, steady_eyes);
    // The hands walk by the movement stick; what the hero is told is what the stick publishes.
    const auto walking_right = [&] { return room.game.controls.move_stick().x > 0; };

    hands.idle();  // the thumb comes down on the stick in a step of its own
    EXPECT_FALSE(walking_right());
    hands.walk(1);
    hands.idle();
    EXPECT_TRUE(walking_right());
    hands.idle();
    EXPECT_FALSE(walking_right());

    std::set<int> lags;
    for (int change = 0; change < 40; ++change) {
        const int wanted = change % 2 == 0 ? 1 : 0;
        int lag = 0;
        for (;; ++lag) {
            ASSERT_LE(lag, steady_eyes.slack);
            hands.dodge(wanted);
            hands.idle();
            if (walking_right() == (wanted == 1)) break;
        }
        lags.insert(lag);
    }
    EXPECT_GT(lags.size(), 2U) << "the lateness should vary";
}

}  // namespace
}  // namespace vk
