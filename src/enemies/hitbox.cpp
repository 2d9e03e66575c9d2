#include "enemies/hitbox.hpp"

#include "hero/damage.hpp"

namespace vk {

void EnemyHitbox::collision(Instance& other) {
    strike_hero(static_cast<o_player&>(other), *this, damage);
}

}  // namespace vk
