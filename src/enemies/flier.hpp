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

    Flier(Game& game, const Species& species, Bearings bearings) : o_enemy_parent(game, species), bearings(bearings) {}

    void create() override { game.randomize(); }

protected:
    void enemy_wander() override;
    void enemy_chase() override;
    void propel(double pace) override;

    Vec2 centre() const { return ahead(0, bearings.centre); }

private:
    bool sees(const Instance& hero) const;
    Vec2 aim_point(const Instance& quarry) const { return {quarry.x, quarry.y - bearings.aim}; }

    const Bearings bearings;
};

}  // namespace vk
