#pragma once

#include "combat/projectile.hpp"

// What enemies throw and fire. All of it passes through other enemies and through platforms.
namespace vk {

/// One of the spike thrower's three: tumbles in an arc and breaks on what it meets.
class o_spike_enemy final : public Projectile {
public:
    static constexpr Kind object_index = Kind::o_spike_enemy;
    using Projectile::Projectile;

    void create() override;
    void step() override;
    void collision(Instance& other) override;
    void outside_view() override { destroy(); }

    int scale = 1;  ///< The sense of its spin: 1 is counter-clockwise.

private:
    void hit_wall(double away) override;
};

/// The final boss's poison bomb.
class o_bullet_boss final : public Projectile {
public:
    static constexpr Kind object_index = Kind::o_bullet_boss;
    using Projectile::Projectile;

    void create() override;
    void step() override;
    void collision(Instance& hero) override;

private:
    bool blocked(Vec2 move) const override;
    void hit_wall(double away) override;
    void burst(Vec2 at);

    double spin = 0;  ///< Degrees a step.
};

class o_bullet_turret_wall final : public Projectile {
public:
    static constexpr Kind object_index = Kind::o_bullet_turret_wall;
    using Projectile::Projectile;

    void create() override;
    void step() override { fly(); }
    void collision(Instance& other) override;
    void outside_room() override { destroy(); }

private:
    void hit_wall(double away) override;
};

}  // namespace vk
