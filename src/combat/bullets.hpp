#pragma once

#include "combat/projectile.hpp"
#include "enemies/enemy.hpp"

namespace vk {

/// Pixels a step. A bullet is at least as long, so it can miss nothing between two steps.
constexpr double bullet_speed = 100;

/// What the hero and the friendly turrets fire.
class FriendlyBullet : public Projectile {
public:
    using Projectile::Projectile;

    void create() override;
    void step() override;

protected:
    /// One that a wall has ended strikes it once more as it goes in.
    bool feels_walls() const override { return true; }
    void hit_wall(double away) override;
    virtual void hit_enemy(o_enemy_parent& enemy) = 0;
    virtual SoundId wall_sound() const;
    void hit_enemies();
};

/// The bullet of each of the six firearms, which reads that firearm's modules as they are now.
class Bullet : public FriendlyBullet {
public:
    using FriendlyBullet::FriendlyBullet;

    void step() override;
    void collision(Instance& breakable) override;
    void outside_view() override { destroy(); }

    /// The muzzle is well ahead of the hero and the first step's flight is not tested, so without this a shot would
    /// pass through an enemy that is close enough to bite.
    void hit_at_point_blank(Vec2 breech);

    int firearm = 0;  ///< 0: one without modules.

protected:
    void hit_wall(double away) override;
    void hit_enemy(o_enemy_parent& enemy) override;
    virtual double critical_factor() const { return game.stats.crit_damage; }

    int bounce_count = 0;

private:
    bool has_module(bool Firearm::*module) const { return firearm != 0 && game.weapons.firearms[firearm].*module; }
};

/// Fired by the placed turret and by the fixed one. Passes breakables and mines by.
class TurretBullet : public FriendlyBullet {
public:
    using FriendlyBullet::FriendlyBullet;

    void outside_room() override { destroy(); }

private:
    bool blocked(Vec2 move) const override;
    void hit_wall(double away) override;
    void hit_enemy(o_enemy_parent& enemy) override;
    SoundId wall_sound() const override;

    bool of_fixed_turret() const { return is(Kind::o_bullet_turret); }
    /// The fixed turrets fire on after the hero's death, which must be silent.
    bool silent() const { return of_fixed_turret() && game.hero_died(); }
    bool near_the_charge() const;
};

}  // namespace vk
