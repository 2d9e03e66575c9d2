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
    void enemy_attack() override;
    void enemy_die() override;
    void perish() override {}
    bool target_in_reach() const override;

    void burst();
};

}  // namespace vk
