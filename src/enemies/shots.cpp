/*
 * Moves what enemies throw and fire, and settles how each shot ends. Each step() sets the speeds,
 * if the shot falls, and calls fly(); a wall then leads to hit_wall() and a touched instance to
 * collision(). Every such ending plays its effects and destroys the shot, the boss's bomb by way
 * of burst().
 */
#include "enemies/shots.hpp"

#include "art/frame.hpp"
#include "combat/effects.hpp"
#include "combat/explosion.hpp"
#include "enemies/species.hpp"
#include "frame/camera.hpp"
#include "hero/damage.hpp"
#include "sounds.hpp"
#include "world/breakables/breakable.hpp"

namespace vk {
namespace {

// Added to the speed before the flight, so a shot thrown at a `v_speed` of -10 rises at -9 on its
// first step.
constexpr double grv = 1;

void glimmer(Object& shot, double scale, Colour colour) {
    constexpr double faint = 0.3;
    fake_light_ini(shot, sp_light, scale, scale, colour, faint);
    shot.Light_Opocity = faint;
}

}  // namespace

void o_spike_enemy::create() {
    glimmer(*this, 0.5, white);
}

void o_spike_enemy::step() {
    v_speed += grv;
    // Three degrees a step make a full turn in 120 steps; a `scale` of -1 reverses it.
    image_angle += 3 * scale;
    fly();
}

void o_spike_enemy::hit_wall(double away) {
    play_at(snd_spike_impact, enemy_earshot, {.pitch = varied_pitch()});
    // `away` points off the wall, and the sparks fan out 70 degrees to each side: off a floor,
    // where it is 90, from 20 to 160.
    wall_sparks(game, position(), away - 70, away + 70);
    destroy();
}

void o_spike_enemy::collision(Instance& other) {
    if (other.is(Kind::o_player)) {
        strike_hero(static_cast<o_player&>(other), *this, game.flow.hardcore() ? 2 : 1);
    } else {
        static_cast<Breakable&>(other).hit(1, Blow::spike);
        impact(game, position());
        screenshake(game, 25, 25);
    }
    destroy();
}

void o_bullet_boss::create() {
    glimmer(*this, 0.7, colour::green);
    // The sign is drawn apart from the size, so the bomb turns at least 2 degrees a step either
    // way and never hangs without spin: -1 and 5 give -5.
    spin = game.random.choose({-1, 1});
    spin *= game.random.whole(2, 8);
}

void o_bullet_boss::step() {
    v_speed += grv;
    image_angle += spin;
    fly();
}

bool o_bullet_boss::blocked(Vec2 move) const {
    return overlaps(Kind::o_coll, move) || overlaps(Kind::o_coll_door, move);
}

void o_bullet_boss::hit_wall(double /*away*/) {
    screenshake(game, 40, 20);
    burst(position());
}

void o_bullet_boss::collision(Instance& /*hero*/) {
    screenshake(game, 60, 30);
    // The blast is centred 100 above the bomb's own origin here, but right on it at a wall. No
    // strike_hero() is called, so harm to the hero is left to explode().
    burst({x, y - 100});
}

void o_bullet_boss::burst(Vec2 at) {
    if (!game.hero_died()) play_at(snd_boss_poison_bomb_burst, enemy_earshot, {.priority = 10});
    game.create(Kind::o_fx_enemy_explosion, at);
    explode(game, Blast::boss_bomb, at);
    destroy();
}

void o_bullet_turret_wall::create() {
    fake_light_ini(*this, sp_light, 0.5, 0.5, colour::red, 0.5);
}

void o_bullet_turret_wall::hit_wall(double away) {
    // A ricochet off a floor or a ceiling carries much farther.
    const bool floor_or_ceiling = away == 90 || away == 270;
    // Off a side wall, where `away` is 0 or 180, the second figure is 500.
    const Falloff earshot{2000, floor_or_ceiling ? 5000.0 : 500.0};
    if (!game.hero_died()) play_at(snd_bullet_explosion_impact, earshot, {.pitch = varied_pitch()});
    wall_sparks(game, position(), away - 90, away + 90);
    destroy();
}

void o_bullet_turret_wall::collision(Instance& other) {
    if (other.is(Kind::o_player)) {
        // Costs 1 in hardcore too, unlike the spike's 2.
        strike_hero(static_cast<o_player&>(other), *this, 1);
    } else {
        static_cast<Breakable&>(other).hit(1, Blow::turret_bullet);
    }
    destroy();
}

}  // namespace vk
