#pragma once

#include "enemies/boss.hpp"
#include "enemies/hitbox.hpp"

namespace vk {

/// The first boss: runs the hero down and bites, and now and then charges across the arena behind its horn.
class o_enemy_boss_bug final : public Boss {
public:
    static constexpr Kind object_index = Kind::o_enemy_boss_bug;
    explicit o_enemy_boss_bug(Game& game);

    void create() override;

    /// Where a dash hurts.
    Vec2 horn() const { return ahead(100, 100); }

private:
    static const EnemyScript script;

    void enemy_boss_wander();
    void enemy_boss_chase();
    void enemy_boss_attack();
    void enemy_boss_die() { vanish(); }
    void enemy_boss_wait();
    void enemy_boss_dash();

    bool target_in_reach() const override;
    void call_for_help() override { boss_spawn_enemy(); }

    void boss_spawn_enemy();
    void pursue();
    void rush();
    void start_dash();
    /// Drawn afresh for every step that asks.
    bool out_of_breath(int steps) const { return steps >= game.random.whole(130, 170); }

    int timer_dash = 0;      ///< Steps of chasing toward the next dash, and then of the dash itself.
    int counter_attack = 0;  ///< Bites since they last drove it to a dash.
    bool hitbox_dash_create = false;
};

/// Rides on the first boss's horn for as long as it dashes.
class o_hitbox_dash_enemy final : public EnemyHitbox {
public:
    static constexpr Kind object_index = Kind::o_hitbox_dash_enemy;
    using EnemyHitbox::EnemyHitbox;

    void create() override;
    void step() override;
    void end_step() override;

    Handle<o_enemy_boss_bug> boss;
};

}  // namespace vk
