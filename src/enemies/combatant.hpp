#pragma once

#include "hero/actor.hpp"

namespace vk {

enum class EnemyState { none = 0, wander, chase, attack, die = 5, wait, event, dash, jump, shot };

/// An actor with health of its own: an enemy, or the remote robot.
class Combatant : public Actor {
public:
    using Actor::Actor;

    std::optional<double> health() const override { return hp; }

    /// Set `knockback` first. The push is away from `attacker`, and the state routines carry it out.
    void hurt(const Target& attacker, double damage);

    double hp = 1;
    int flash = 0;
    EnemyState state = EnemyState::none;
    double knockback = 0;  ///< Pixels of push still to come.
    double dir = 0;        ///< Toward the last attacker.
};

}  // namespace vk
