/*
 * Keeps a duct shut with a grate and a separate solid, made in create. Breaking it undoes both,
 * takes the scenery labelled by secret_floor_1 off the floor layer, and releases an enemy if the
 * room asked for one.
 */
#include "world/breakables/vent.hpp"

#include "art/combat.hpp"
#include "combat/hits.hpp"
#include "enemies/object_numbers.hpp"
#include "sounds.hpp"
#include "world/breakables/stuff.hpp"

namespace vk {
namespace {

constexpr std::array parts{sp_ventelation_part_1, sp_ventelation_part_2, sp_ventelation_part_3};
constexpr Stuff grate{
    3, attachment::ventilation_break, true, parts, sp_ventelation_part_1, std::span(parts).last(2), false, true};

}  // namespace

o_ventilation::o_ventilation(Game& game) : Breakable(game, grate) {}

void o_ventilation::read_settings(Settings& settings) {
    settings.read("secret_floor_1", secret_floor_1);
    settings.read("enemy_create", enemy_create);
    read_enemy_kind(settings, "enemy", enemy);
    settings.read("xx", xx);
    settings.read("yy", yy);
    settings.read("xscale", xscale);
}

void o_ventilation::create() {
    // Scaling the 32 by image_xscale puts the solid on the other side of a mirrored grate.
    coll = game.create(Kind::o_coll_ventelation, {x - 32 * image_xscale, y - sprite_height() / 2});
    coll->image_yscale = 2.5;
}

void o_ventilation::break_apart() {
    play_at(snd_vent_break, hit_falloff);
    game.layer(layer::Floors).remove(secret_floor_1);
    // Needs both the flag and a kind, since release_enemy dereferences enemy.
    if (enemy_create && enemy) release_enemy();
    if (coll) coll->destroy();
    shatter();
}

void o_ventilation::release_enemy() {
    if (o_enemy_parent* released = spawn_enemy(game, *enemy, {xx, yy})) {
        released->face(xscale);
        released->stun(80);
    }
}

}  // namespace vk
