/*
 * Throws out a fixed kit and ten nuts from 100 pixels above the object when it is created, then
 * turns three keys into enemies on later steps.
 */
#include "menus/test_object.hpp"

#include "enemies/enemy.hpp"
#include "enemies/object_numbers.hpp"
#include "interface/pickups.hpp"

namespace vk {
namespace {

constexpr std::array kit{Stack{Item::axe, 1}, Stack{Item::turret, 12}, Stack{Item::ammo, 334},
                         Stack{Item::medium_machine_gun, 1}, Stack{Item::small_medkit, 8}};
constexpr int nuts = 10;

struct Summons {
    Key key;
    Kind enemy;
    int wait;
};

constexpr std::array summonses{
    Summons{Key::MouseMiddle, Kind::o_enemy_fly, 60},
    Summons{Key::MouseRight, Kind::o_enemy_explosion, 60},
    Summons{Key::C, Kind::o_enemy_bug, 90},
};

}  // namespace

void o_TEST::create() {
    const Vec2 spout{x, y - 100};
    for (const Stack& stack : kit) drop_item(game, spout, stack.item, stack.count).toss(locker_toss);
    for (int nut = 0; nut < nuts; ++nut) drop_nut(game, spout).toss(locker_toss);
}

void o_TEST::step() {
    // Touches are measured in interface pixels, so they are scaled to the view: with a view 960
    // wide and an interface of 1920, 400 becomes 200 from the corner. One factor serves both axes,
    // so the two must have the same proportions.
    const Vec2 pointer = game.view.corner() + game.input.touch().position * (game.view.width() / game.gui_size.x);
    for (const Summons& summons : summonses) {
        if (!game.input.pressed(summons.key)) continue;
        o_enemy_parent* enemy = spawn_enemy(game, summons.enemy, pointer);
        enemy->wait_for(summons.wait);
        enemy->experience = 0;
    }
}

}  // namespace vk
