/*
 * Turns a touch into an enemy: `collision` spawns the configured kind at (xx, yy), lets the
 * subclass adjust it through `brief`, then destroys the trigger. Settings or `create` must have
 * filled in kind and place beforehand; with no kind the trigger just goes.
 */
#include "enemies/triggers.hpp"

#include "enemies/object_numbers.hpp"
#include "interface/interface.hpp"
#include "world/doors/door.hpp"

namespace vk {

void SpawnTrigger::read_settings(Settings& settings) {
    read_enemy_kind(settings, "enemy", enemy);
    settings.read("xx", xx);
    settings.read("yy", yy);
}

void SpawnTrigger::collision(Instance& /*other*/) {
    if (enemy) brief(*spawn_enemy(game, *enemy, {xx, yy}));
    destroy();
}

void o_coll_event_enemy_create::read_settings(Settings& settings) {
    SpawnTrigger::read_settings(settings);
    settings.read("xscale", xscale);
}

void o_coll_event_enemy_create_hatch::create() {
    enemy = Kind::o_enemy_bug;
    xx = x;
    yy = y - game.gui_size.y;
}

void o_coll_event_enemy_create_hatch::brief(o_enemy_parent& released) const {
    released.face(-1);
    released.state = EnemyState::event;
}

void o_coll_event_boss_create::read_settings(Settings& settings) {
    SpawnTrigger::read_settings(settings);
    settings.read("door_1", door_1);
    settings.read("door_2", door_2);
}

void o_coll_event_boss_create::collision(Instance& hero) {
    SpawnTrigger::collision(hero);
    if (auto* interface = game.first<o_interface>()) interface->start_boss_fight();
    // The base call has already run `destroy`, yet the door handles are read afterwards, so this
    // relies on the object outliving that call.
    set_lock(door_1, true);
    set_lock(door_2, true);
}

}  // namespace vk
