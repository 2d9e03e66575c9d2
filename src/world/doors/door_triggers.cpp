/*
 * Turns door locks when the hero touches a trigger. One locks its door and is gone; the other
 * locks two, starts the count of dead enemies at zero and unlocks them when step finds enough.
 */
#include "world/doors/door_triggers.hpp"

#include "frame/gameplay.hpp"

namespace vk {

void o_coll_door_close::collision(Instance& /*hero*/) {
    set_lock(door, true);
    destroy();
}

void o_coll_event_door_lock::read_settings(Settings& settings) {
    settings.read("door_1", door_1);
    settings.read("door_2", door_2);
    settings.read("enemy_amount", enemy_amount);
}

void o_coll_event_door_lock::collision(Instance& /*hero*/) {
    // Contact may last many steps, and without check each would set the count back to zero.
    if (check || game.exists(Kind::o_event_trigger)) return;
    check = true;
    if (auto* gameplay = game.first<o_gameplay>()) gameplay->enemy_die_amount = 0;
    lock_doors(true);
}

void o_coll_event_door_lock::step() {
    if (!check || game.hero() == nullptr || game.exists(Kind::o_event_trigger)) return;
    const auto* gameplay = game.first<o_gameplay>();
    if (gameplay == nullptr || gameplay->enemy_die_amount < enemy_amount) return;
    lock_doors(false);
    destroy();
}

void o_coll_event_door_lock::lock_doors(bool locked) const {
    set_lock(door_1, locked);
    set_lock(door_2, locked);
}

}  // namespace vk
