#pragma once

#include "hero/combatant.hpp"

namespace vk {

/// What all six creatures have in common.
class o_enemy_parent : public Combatant {
public:
    static constexpr Kind object_index = Kind::o_enemy_parent;
    using Combatant::Combatant;

    enum Alarm { slowdown_ends = 4 };

    /// The Enemy Slowdown skill: a quarter of its pace for five seconds.
    void slow_down() {
        effect_freeze = 4;
        image_speed = 0.25;
        alarm[slowdown_ends] = seconds(5);
    }

    /// Makes it wait for that many steps, forgetting the attack that it was winding up.
    void stun(int steps) {
        state = EnemyState::wait;
        state_wait_duration = steps;
        timer_attack = 0;
    }

    Target target = Kind::o_player;
    double hp_max = 1;
    int experience = 0;        ///< Orbs spilled at its death.
    double effect_freeze = 1;  ///< Divides its speed.
    int state_wait_duration = 0;
    int timer_attack = 0;
};

}  // namespace vk
