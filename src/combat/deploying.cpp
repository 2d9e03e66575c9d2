/*
 * Decides whether the hero may start placing a device and, if so, switches him to the given deploy
 * state. The touch and mouse entries differ in what triggers them, but both go through
 * has_room_to_deploy, which wants a clear way and a floor ahead.
 */
#include "combat/deploying.hpp"

#include "hero/player.hpp"

namespace vk {
namespace {

/// Whether something of that kind lies from `near` to `far` ahead, between `height` above the feet and just below them.
bool lies_ahead(const o_player& hero, Kind kind, double near, double far, double height = 0) {
    // Facing mirrors the strip: near 200 and far 260 become -200 and -260 for a hero who faces
    // left.
    const Rect strip{near * hero.facing(), -height, far * hero.facing(), 5};
    return hero.game.collision_rectangle(strip.moved(hero.position()), kind) != nullptr;
}

bool on_moving_ground(const o_player& hero) {
    const auto around = {Kind::o_air_coll_ver, Kind::o_elevator_move_hor, Kind::o_elevator_move};
    const auto underfoot = {Kind::o_elevator_large, Kind::o_elevator,     Kind::o_cargo,
                            Kind::o_elevator_huge,  Kind::o_conveyor_box, Kind::o_conveyor};
    return std::ranges::any_of(around, [&](Kind kind) { return hero.overlaps(kind); }) ||
           std::ranges::any_of(underfoot, [&](Kind kind) {
               // Testing one pixel lower finds what the hero stands on without overlapping it.
               return hero.overlaps(kind, {0, 1});
           });
}

bool has_room_to_deploy(const o_player& hero) {
    const bool in_the_way = hero.overlaps(Kind::o_coll, {120.0 * hero.facing(), 0}) ||
                            lies_ahead(hero, Kind::o_coll_door, 0, 200, 10) ||
                            lies_ahead(hero, Kind::o_ventilation, 0, 220);
    // Floor must lie beyond the 200 pixels that have to be free of doors, so a ledge just ahead
    // refuses the deploy.
    const bool floor_ahead =
        lies_ahead(hero, Kind::o_coll, 200, 260) || lies_ahead(hero, Kind::o_coll_oneway, 200, 220);
    return hero.state != player_bonk && !on_moving_ground(hero) && !in_the_way && floor_ahead;
}

}  // namespace

void item_control_object(o_player& hero, PlayerState deploy) {
    if (!hero.deploying() && hero.turn_to_use_item()) set_equip_object_mobile(hero, deploy);
}

void set_equip_object_mobile(o_player& hero, PlayerState deploy) {
    if (!has_room_to_deploy(hero)) return;
    hero.state = deploy;
    hero.attack_false = true;
}

void set_equip_object(o_player& hero, Item item, PlayerState deploy) {
    const Game& game = hero.game;
    if (!game.input.touch().pressed || game.belongings.swap_selected_slot != item) return;
    if (has_room_to_deploy(hero) && !lies_ahead(hero, Kind::o_box, 0, 220, 15)) hero.state = deploy;
}

}  // namespace vk
