/*
 * Drives the robot one step at a time: it locks the hero's controls, adds gravity, takes orders
 * from keys and touch, and walks. Spent health, the hero's death or an order starts alarm 0. When
 * that runs out, the robot blows up, starts the hero's alarms for camera and input, and destroys
 * itself.
 */
#include "combat/robot.hpp"

#include "art/combat.hpp"
#include "art/frame.hpp"
#include "combat/effects.hpp"
#include "combat/explosion.hpp"
#include "combat/hits.hpp"
#include "frame/camera.hpp"
#include "hero/joystick.hpp"
#include "hero/player.hpp"
#include "shaders.hpp"
#include "sounds.hpp"
#include "world/breakables/debris.hpp"

namespace vk {
namespace {

constexpr double grv = 2;
constexpr double move_speed = 10;
constexpr double jump_speed = -35;
constexpr double body_height = 80;

}  // namespace

void o_bot::create() {
    fake_light_ini(*this, sp_light, 0.5, 0.5, colour::red, Beacon::strength);
    skeleton.set_mix(anim::idle, anim::run, 0.2);
    skeleton.set_mix(anim::run, anim::idle, 0.2);
    point_camera_at(game, *this);
    game.each<o_joystick_shooting>([](o_joystick_shooting& stick) { stick.centre(); });
}

void o_bot::step() {
    game.controls.player_disable = true;
    // `hp` stays spent once it is, so the alarm test keeps the fuse from starting over at every
    // step.
    if ((hp <= 0 || game.hero_died()) && alarm[0] == 0) self_destruct();

    // Gravity comes before the orders, so a jump begins with its full -35. Adding 2 a step, it
    // turns into a fall 18 steps later.
    v_speed += grv;
    take_orders();
    walk();

    move_light({x, y - body_height});
    if (beacon_.blink(*this)) game.audio.play(snd_mine_flick);
    footsteps_.follow(*this);
}

void o_bot::take_orders() {
    if (game.input.pressed(Key::Space)) jump();
    if (game.input.pressed(Key::Q)) self_destruct();

    for (const int point : {0, 1}) {
        if (TouchButtons::pressed(game, TouchButtons::jump, point)) jump();
        // Jump answers to the press of its button, while this one answers to the release.
        if (game.input.touch(point).released_in(TouchButtons::area(game, TouchButtons::reload))) self_destruct();
        if (o_player* hero = game.hero()) hero->buttons.show_touch(game, point);
    }
}

void o_bot::jump() {
    if (jump_current <= 0) return;
    --jump_current;
    v_speed = jump_speed;
    game.audio.play(snd_bot_jump);
}

void o_bot::walk() {
    // Unlike the hero, the robot outwalks a conveyor under the stick. As with the hero, only the stick turns it.
    const int by_stick = stick_direction(game.controls);
    const bool steered = by_stick != 0;
    // The stick overrides the keys. With a key held against a conveyor push of -4, the speed is 10
    // - 4 = 6.
    h_speed = steered ? by_stick * move_speed : key_direction(game) * move_speed + conveyor_push(*this);
    if (steered) face(h_speed);

    const bool standing = ride_platforms(*this) || on_solid_ground(*this);
    // The hit animation is left to finish, and `animation_end` then returns to idle. Keys and
    // conveyors move the robot without counting as steered.
    if (skeleton.animation() != anim::hit) choose_gait(*this, standing, steered && h_speed != 0);
    collision(Kind::o_coll);
}

void o_bot::burn() {
    // Spent health is noticed in `step`, which lights the fuse.
    hp -= 1;
    flash = 5;
    skeleton.restart(anim::hit);
    game.audio.play(snd_melee_impact, {.priority = 15, .pitch = varied_pitch()});
    impact(game, middle_of(*this));
    jolt_camera(game);
}

void o_bot::animation_end(const AnimationEnd& end) {
    if (end.animation == anim::hit) skeleton.play(anim::idle);
}

void o_bot::on_alarm(int /*number*/) {
    game.audio.play(snd_explosion_bot, {.priority = 15});
    fireball(game, position());
    explode(game, Blast::robot, {x, y - body_height});
    for (const SpriteId part : {sp_bot_1, sp_bot_2, sp_bot_3, sp_bot_4}) throw_debris(game, part, {x, y - 50});

    if (o_player* hero = game.hero()) {
        // These alarms belong to the hero because the robot is destroyed below and could not wait
        // for them itself.
        hero->alarm[o_player::camera_returns] = seconds(0.5);
        hero->alarm[o_player::input_returns] = seconds(0.5);
    }
    destroy();
}

void o_bot::draw(Canvas& canvas) {
    draw_self(canvas);
    draw_flash(canvas, flash, sh_white);
}

}  // namespace vk
