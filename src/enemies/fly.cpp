/*
 * Fits the shared flier steps to a creature that stops in front of its target and stings, by
 * giving them its numbers, bearings and reach.
 */
#include "enemies/fly.hpp"

#include "sounds.hpp"

namespace vk {
namespace {

// The sting reaches past the box that sets it off: facing right, the strike mask at 1.3 spans
// -205.4 to 83.2 around a point 100 ahead, so it covers -105.4 to 183.2 from the origin.
constexpr Species flyer{
    .hp_max = {5, 6},
    .move_speed = {8, 10},
    .chase_speed = {1.5, 1.6},
    .aggro_radius = {1100, 1500},
    .first_wander = 100,
    .patience = 100,
    .wind_up = {.heard_on = 20, .lands_on = 25},
    .strike = {.at = {100, 50}, .scale = {1.3, 1}},
    .recovery = 30,
    .experience = 5,
    .corpse = Kind::o_enemy_fly_die,
    .cries = {snd_fly_notice, snd_fly_give_up, snd_fly_wind_up},
};

}  // namespace

const EnemyScript o_enemy_fly::script = script_of<o_enemy_fly>({
    {EnemyState::wander, &o_enemy_fly::enemy_fly_wander},
    {EnemyState::chase, &o_enemy_fly::enemy_fly_chase},
    {EnemyState::attack, &o_enemy_fly::enemy_fly_attack},
    {EnemyState::die, &o_enemy_fly::enemy_fly_die},
    {EnemyState::wait, &o_enemy_fly::enemy_fly_wait},
});

o_enemy_fly::o_enemy_fly(Game& game)
    : Flier(game, flyer, script, {.centre = 0, .eyes = 150, .first_aim = 150, .aim = 150}) {}

void o_enemy_fly::enemy_fly_attack() {
    wind_up_blow();
    move();
}

bool o_enemy_fly::target_in_reach() const {
    // A box 80 wide and 150 high: at x = 1000 it spans 1050 to 1130 facing right, 870 to 950
    // facing left.
    return target_in(Shape(Rect::between(ahead(50, 150), ahead(130, 0))));
}

}  // namespace vk
