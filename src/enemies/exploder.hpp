#pragma once

#include "enemies/flier.hpp"

namespace vk {

/// The exploder: drifts up to the hero and swells until it bursts. Killing it only lights the fuse where it hangs.
class o_enemy_explosion final : public Flier {
public:
    static constexpr Kind object_index = Kind::o_enemy_explosion;
    explicit o_enemy_explosion(Game& game);

    void animation_end(const AnimationEnd& end) override;

private:
    static const EnemyScript script;

    void enemy_explosion_wander() { drift(); }
    void enemy_explosion_chase() { hunt(); }
    /// The fuse: it hangs still while its "attack" plays, and bursts at its end.
    void enemy_explosion_attack();
    /// Killed, it lights its fuse where it hangs.
    void enemy_explosion_die();
    void enemy_explosion_wait() { hover(); }

    /// Its orbs come with the burst.
    void perish() override {}
    bool target_in_reach() const override;

    void burst();
};

}  // namespace vk
