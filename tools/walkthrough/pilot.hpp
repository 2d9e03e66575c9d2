#pragma once

#include <functional>

#include "walkthrough/fighter.hpp"

namespace vk {

/// Carries out the orders of a route. On the way it reads tips, fights, heals and keeps the kit in order.
/// Every order returns when it is done, or throws `Stuck`.
class Pilot {
public:
    explicit Pilot(Hands& hands) : hands_(hands), game_(hands.game), kit_(hands), fighter_(hands, kit_) {}

    void go(Vec2 goal, double tolerance = 12);
    /// The same without stopping for anything.
    void rush(Vec2 goal);
    void use(Vec2 place);
    void loot(Vec2 place);
    void collect();
    void smash(Vec2 place);
    void craft(Vec2 bench);
    /// Takes the gun in hand to that bench, if there are nuts to spend on it.
    void upgrade(Vec2 bench);
    void ride(Vec2 deck);
    void push(Vec2 box_place, double to_x);
    /// Hunts until `done`.
    void fight(const std::function<bool()>& done);
    /// Stands at `post` until `done`, and leaves it only to dodge or to re-arm a turret.
    void guard(Vec2 post, const std::function<bool()>& done);
    bool enemies_within(double radius) const;

    // For what moves, which `go` does not reckon with.
    void steer_to(double x, bool jump);
    void board(Kind platform, Vec2 near);
    void soar(Vec2 top, double to_x);
    /// Stands, fighting from the spot, until `done`.
    void hold_until(const std::function<bool()>& done, int limit, const char* what);

    const o_player& hero() const { return hands_.hero(); }
    const Game& game() const { return game_; }

private:
    /// Spends some steps on whatever comes before walking on, if anything does, and says so.
    bool interrupted();
    bool read_tip();
    bool flee_blasts();
    /// One stretch toward `goal`. False when no path leads there now.
    bool advance(Vec2 goal, double tolerance);
    bool perform(const Move& move, bool watchful = true);
    void wait_at_gate(const Move& move);
    void keep_place_on(const Instance& deck);
    void land();
    void pick_lock();

    Hands& hands_;
    const Game& game_;
    Quartermaster kit_;
    Fighter fighter_;
};

}  // namespace vk
