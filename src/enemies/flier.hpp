#pragma once

#include "enemies/enemy.hpp"

namespace vk {

/// The body of the creatures on wings. It flies along `dir`, which a hit also turns toward the attacker, rides nothing
/// and hunts only the hero.
class Flier : public o_enemy_parent {
public:
    /// Heights: the first two above its own origin, the others above the hero's feet.
    struct Bearings {
        double centre = 0;  ///< What it measures and steers from.
        double eyes = 0;
        double first_aim = 0;  ///< What it turns to as it notices the hero.
        double aim = 0;        ///< What it flies at.
    };

    Flier(Game& game, const Species& species, const EnemyScript& script, Bearings bearings)
        : o_enemy_parent(game, species, script), bearings(bearings) {}

    void create() override { game.randomize(); }

protected:
    // The steps that its kind's routines are made of. Each ends by moving.

    /// Flies on along its heading, changing it after each pause, until it sees the hero.
    void drift();
    /// Flies at the hero until it is in reach or its patience runs out.
    void hunt();
    /// Hangs where it is for a step of its wait, and attacks at its end if the hero is in reach.
    void hover();

    void propel(double pace) override;

    Vec2 centre() const { return ahead(0, bearings.centre); }

private:
    bool sees(const Instance& hero) const;
    Vec2 aim_point(const Instance& quarry) const { return {quarry.x, quarry.y - bearings.aim}; }

    const Bearings bearings;
};

}  // namespace vk
