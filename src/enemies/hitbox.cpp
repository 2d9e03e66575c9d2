/*
 * Deals `damage` to the hero but 1 to whatever else its kind touches, which must be a Breakable.
 */
#include "enemies/hitbox.hpp"

#include "hero/damage.hpp"
#include "world/breakables/breakable.hpp"

namespace vk {

void EnemyHitbox::collision(Instance& other) {
    if (other.is(Kind::o_player)) return strike_hero(static_cast<o_player&>(other), *this, damage);
    static_cast<Breakable&>(other).hit(1, Blow::enemy_strike);
}

}  // namespace vk
