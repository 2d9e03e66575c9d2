#pragma once

#include "enemies/enemy.hpp"

// What bullets and melee weapons do to the enemy that they meet.
namespace vk {

constexpr Falloff hit_falloff{3000, 1000};

/// Hurts `enemy` and pushes it away from `attacker` by the current knock-back force.
void push_and_hurt(o_enemy_parent& enemy, const Target& attacker, double damage);
void play_hit_sound(const o_enemy_parent& enemy, bool critical);
/// A hit by the hero's own hand, with its critical roll, its sound and its shake. Says whether it was critical.
bool hero_hits(o_enemy_parent& enemy, double damage, double critical_factor);

/// The shake of an ordinary hit.
void jolt_camera(Game& game);

}  // namespace vk
