#pragma once

#include "combat/bullets.hpp"

// Ammunition that no firearm of the game fires.
namespace vk {

/// Freezes or poisons what it hits.
class StatusBullet : public Bullet {
public:
    using Bullet::Bullet;

    void create() override;

private:
    void hit_enemy(o_enemy_parent& enemy) override;
    double critical_factor() const override { return 2; }
};

/// A lobbed grenade that bounces, blinks ever faster and goes off.
class o_bullet_explosion : public Projectile {
public:
    static constexpr Kind object_index = Kind::o_bullet_explosion;
    using Projectile::Projectile;

    void create() override;
    void step() override;
    void collision(Instance& other) override;

private:
    void hit_wall(double away) override;
    void blink();
    void go_off();

    int age_ = 0;
    int bounce_count = 0;
    int blink_timer_ = 0;
    bool lit_ = false;
};

void bullet_explosion(const Object& source);
void bullet_small_explosion(const Object& source);

}  // namespace vk
