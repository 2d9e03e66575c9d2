/*
 * Takes a hit: lights the flash, lowers health, marks the dead and turns `dir` toward a source
 * that still exists.
 */
#include "enemies/combatant.hpp"

namespace vk {

void Combatant::hurt(const Target& attacker, double damage) {
    flash = 5;
    hp -= damage;
    if (hp <= 0) state = EnemyState::die;

    const Instance* source = attacker.find(game);
    if (game.hero() != nullptr && knockback != 0 && source != nullptr) dir = direction_to(*source);
}

}  // namespace vk
