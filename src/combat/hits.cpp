/*
 * Turns a blow on an enemy into push, damage, sound and camera shake. The knock-back force comes
 * from the shared `game.hit`, so an attacker has to set it before calling in here.
 */
#include "combat/hits.hpp"

#include "frame/camera.hpp"
#include "sounds.hpp"

namespace vk {

void push_and_hurt(o_enemy_parent& enemy, const Target& attacker, double damage) {
    constexpr double pixels_per_force = 15;
    enemy.knockback = pixels_per_force * enemy.game.hit.knockback_force;
    enemy.hurt(attacker, damage);
}

void play_hit_sound(const o_enemy_parent& enemy, bool critical) {
    enemy.play_at(critical ? snd_enemy_hit_critical : snd_enemy_hit, hit_falloff, {.gain = enemy.varied_gain()});
}

bool hero_hits(o_enemy_parent& enemy, double damage, double critical_factor) {
    Game& game = enemy.game;
    const bool critical = random_chance(game, game.stats.crit_chance);
    // A damage of 40 with a factor of 2 hurts for 80 on a critical roll.
    push_and_hurt(enemy, Kind::o_player, critical ? damage * critical_factor : damage);
    play_hit_sound(enemy, critical);
    if (critical) screenshake(game, 35, 35);
    jolt_camera(game);
    return critical;
}

void jolt_camera(Game& game) {
    screenshake(game, 25, 25);
}

}  // namespace vk
