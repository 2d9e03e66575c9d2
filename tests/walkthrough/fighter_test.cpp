#include "walkthrough/fighter.hpp"

#include <cstdint>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "combat/armed_room.hpp"

namespace vk {
namespace {

// A bug's bite sweeps from its middle out past its front, so a fighter with a wrench has to strike from just beyond
// the bite and step back while it winds up, and must never walk through it mid-bite to get behind it.
TEST(Fighter, FightsBugsWithTheWrenchClearOfTheirBites) {
    constexpr int bugs = 3;
    for (const std::optional<std::uint64_t> person : {std::optional<std::uint64_t>{}, {2}, {3}, {4}, {5}, {6}}) {
        const std::string who = person ? fmt::format("a person of seed {}", *person) : "at once";
        TestRoom room({.saved = holding(Item::wrench) + "hp=10 hp_max=10"});
        for (int bug = 0; bug < bugs; ++bug)
            room.place(fmt::format("o_enemy_bug {} {}", 2700 + 300 * bug, TestRoom::floor));
        Hands hands = person ? Hands(room, HumanPace{.glance_every = 0, .seed = *person}) : Hands(room);
        Quartermaster kit(hands);
        Fighter fighter(hands, kit);

        const int health = room.game.stats.hp;
        for (int step = 0; step < seconds(60) && room.game.exists(Kind::o_enemy_bug); ++step) {
            fighter.engage();
            ASSERT_NO_THROW(hands.step()) << who << " died";
        }
        // One may wander off before it has noticed the hero; the fighter does not go after it.
        EXPECT_LE(room.game.count(Kind::o_enemy_bug), 1) << who;
        EXPECT_LE(health - room.game.stats.hp, 1) << who;
    }
}

}  // namespace
}  // namespace vk
