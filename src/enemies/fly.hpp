#pragma once

#include "enemies/flier.hpp"

namespace vk {

/// The flyer: makes for the hero's head and stings downward.
class o_enemy_fly final : public Flier {
public:
    static constexpr Kind object_index = Kind::o_enemy_fly;
    explicit o_enemy_fly(Game& game);

private:
    static const EnemyScript script;

    void enemy_fly_wander() { drift(); }
    void enemy_fly_chase() { hunt(); }
    void enemy_fly_attack();
    void enemy_fly_die() { vanish(); }
    void enemy_fly_wait() { hover(); }

    bool target_in_reach() const override;
};

}  // namespace vk
