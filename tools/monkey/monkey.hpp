#pragma once

#include <cstdint>
#include <deque>

#include "rehearsal/rehearsal.hpp"

namespace vk {

/// What the monkey brought about: a long romp that never paused, died or reloaded proves little.
struct Mischief {
    int pauses = 0;
    int deaths = 0;
    int reloads = 0;  ///< A room entered again from its save: Play Again, Load Save, Continue.
    int rooms_entered = 0;

    Mischief& operator+=(const Mischief& more);
};

/// Mashes keys and fingers, and now and then whisks the hero off to some object of the room.
class Monkey {
public:
    Monkey(Rehearsal& play, std::uint64_t seed) : play_(play), game_(play.game), random_(seed) {}

    /// Throws when the game gets into a state that it never should.
    void play(int steps);
    /// Saves a game with a bag full of anything.
    void pack_a_random_kit();
    const Mischief& mischief() const { return mischief_; }

private:
    void mash_keys();
    void mash_fingers();
    void start_errand();
    void run_errand();
    Vec2 somewhere_on_the_screen();
    void whisk_hero_away();
    void check() const;
    void take_note();
    bool one_in(int count) { return random_.whole(1, count) == 1; }

    Rehearsal& play_;
    Game& game_;
    Random random_;
    std::deque<Key> errand_;  ///< Keys still to press, one after another.
    int errand_steps_ = 0;
    Mischief mischief_;
    bool was_paused_ = false;
    bool was_dead_ = false;
    Room room_ = Room::rm_init;
    Room play_room_ = Room::rm_init;
};

/// That many steps, shared among all rooms.
Mischief romp_through_all_rooms(int steps, std::uint64_t seed);

}  // namespace vk
