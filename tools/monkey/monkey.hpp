#pragma once

#include <cstdint>

#include "rehearsal/rehearsal.hpp"

namespace vk {

/// Mashes keys and fingers, and now and then whisks the hero off to some object of the room.
class Monkey {
public:
    Monkey(Rehearsal& play, std::uint64_t seed) : play_(play), game_(play.game), random_(seed) {}

    /// Throws when the game gets into a state that it never should.
    void play(int steps);
    /// Saves a game with a bag full of anything.
    void pack_a_random_kit();

private:
    void mash_keys();
    void mash_fingers();
    Vec2 somewhere_on_the_screen();
    void whisk_hero_away();
    void check() const;
    bool one_in(int count) { return random_.whole(1, count) == 1; }

    Rehearsal& play_;
    Game& game_;
    Random random_;
};

/// That many steps, shared among all rooms.
void romp_through_all_rooms(int steps, std::uint64_t seed);

}  // namespace vk
