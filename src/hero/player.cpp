/*
 * Runs the hero's step: input is read first, `walk` turns it into a horizontal speed, and the
 * current state function then moves him by his speeds. Gravity is added after that move, for the
 * next step, and the held item, exits and sounds follow from where he ended up. Locks and timed
 * flags are raised in one place and lowered by alarms in `on_alarm`, so an alarm that is never set
 * leaves its flag standing. Swings, deploys and pushes share `state`, `timer_attack` and
 * `deployed`, which each way out of a deploy has to reset.
 */
#include "hero/player.hpp"

#include "art/hero.hpp"
#include "combat/item_in_hand.hpp"
#include "combat/melee.hpp"
#include "frame/camera.hpp"
#include "frame/transition.hpp"
#include "hero/skins.hpp"
#include "hero/walker.hpp"
#include "shaders.hpp"
#include "sounds.hpp"

namespace vk {
namespace {

constexpr double gravity = 2;
constexpr double low_gravity = 1;
// At normal gravity this climbs 60, then 58, and so on: 930 in 30 steps if nothing is in the way.
// At low gravity it climbs 1830 in 60.
constexpr double jump_pad_speed = -60;
constexpr double ear_height = 400;  // about the middle of the view

}  // namespace

// The game knows the hero's class only by name, so this is defined where the class is.
o_player* Game::hero() const {
    return first<o_player>();
}

void o_player::create() {
    skeleton.set_mix(anim::idle, anim::run, 0.2);
    skeleton.set_mix(anim::run, anim::idle, 0.2);
    LOAD_SKIN(*this);

    // The controls belong to the game and outlive the hero, while the alarms that would clear
    // these flags belong to him. A new hero therefore starts by clearing them.
    game.controls.player_disable = false;
    game.controls.action = false;
    game.stats.checkpoint_x = 0;
    game.stats.checkpoint_y = 0;
}

void o_player::on_alarm(int number) {
    switch (number) {
        case camera_returns: point_camera_at(game, Kind::o_player); break;
        case action_ends: game.controls.action = false; break;
        case burst_follows: gun.finish_burst(); break;
        case shot_guard_ends: shot_false = false; break;
        case input_returns: game.controls.player_disable = false; break;
        default: break;
    }
}

void o_player::step() {
    buttons.ease();
    game.audio.set_listener({x, y - ear_height});

    if (game.controls.player_disable) {
        // Losing control cancels a running swing, since `advance_swing` is not called while input
        // is locked.
        attack_end();
    } else {
        take_input();
    }
    walk();
    state(*this);

    invulnerable = std::max(invulnerable - 1, 0);
    gun.cool_down();
    v_speed += overlaps(Kind::o_coll_grav) ? low_gravity : gravity;

    hold_item_in_hand(*this);
    use_exit();
    ambience_.follow(*this);
    footsteps_.follow(*this);
}

void o_player::take_input() {
    for (const int point : {0, 1}) {
        gun.pull_trigger();
        // The keyboard has no touch point, so the jump key is read only on the first pass. Reading
        // it on both would spend two jumps on one press.
        if (point == 0 && game.input.pressed(Key::Space)) try_jump();
        if (game.input.pressed(Key::R)) gun.ask_for_reload();
        take_touch_point(point);
    }
    advance_swing(*this);
    gun.reload_speed_set();
}

void o_player::take_touch_point(int point) {
    buttons.show_touch(game, point);
    if (game.controls.click) return;
    if (TouchButtons::pressed(game, TouchButtons::jump, point)) try_jump();
    if (TouchButtons::pressed(game, TouchButtons::reload, point)) gun.ask_for_reload();
    if (TouchButtons::pressed(game, TouchButtons::action, point)) pulse_action();
}

void o_player::try_jump() {
    // A click already claimed elsewhere, no jumps left or a deploy in progress blocks the jump
    // before anything is spent.
    if (game.controls.click || jump_current <= 0 || deploying()) return;
    --jump_current;
    game.audio.play(snd_jump);
    v_speed = game.stats.jump_speed;
    if (!overlaps(Kind::o_jump_platform)) return;

    // The pad replaces the normal jump speed and does not add to it.
    v_speed = jump_pad_speed;
    game.audio.play(snd_jump_platform);
    game.each(Kind::o_jump_platform, [](Instance& pad) { pad.user_event(0); });
}

void o_player::walk() {
    int move = 0;
    steered = false;
    if (!game.controls.player_disable) {
        move = stick_direction(game.controls);
        steered = move != 0;
        // Keys count only when the stick is idle and no screen is open. They leave `steered`
        // false, so they move him without turning him.
        if (!steered && !game.screens.any()) move = key_direction(game);
    }
    // The conveyor's push is added even while input is locked, so a hero who cannot act is still
    // carried along.
    h_speed = move * game.stats.move_speed + conveyor_push(*this);
}

void o_player::use_exit() {
    const auto* exit = meeting<o_coll_transition>();
    // He may overlap the exit for many steps, so this keeps a change already under way from being
    // started again.
    if (exit == nullptr || game.changing_room()) return;
    h_speed = 0;
    room_transition(game, exit->target_room);
}

void o_player::animation_end(const AnimationEnd& end) {
    if (end.animation != anim::mine && end.animation != anim::bot && end.animation != anim::turret) return;
    // A push that interrupted the deploy runs on in the deploy's animation, and ends with it.
    state = player_idle;
    timer_attack = 0;
    deployed = false;
}

void o_player::draw(Canvas& canvas) {
    draw_self(canvas);
    // Gives a cycle of ten steps, five dim and five full: 27 steps left is dim, 24 is not. The
    // flash of a fresh hit is shown at full strength first.
    const bool blinked_out = invulnerable % 10 >= 5 && flash == 0;
    image_alpha = blinked_out ? 0.2 : 1;
    draw_flash(canvas, flash, sh_white);
    draw_flash(canvas, flash_green, sh_green);
}

void o_player::draw_gui(Canvas& canvas) {
    buttons.draw(game, canvas);
}

bool o_player::deploying() const {
    return state == player_mine || state == player_poisin_bomb || state == player_turret;
}

void o_player::stand_by() {
    // The deploy's animation may now never reach `animation_end`, so its counters are reset here.
    // Left as they were, they would make the next deploy start part-way.
    if (deploying()) {
        timer_attack = 0;
        deployed = false;
    }
    state = player_idle;
    halt();
}

void o_player::pulse_action() {
    game.controls.action = true;
    alarm[action_ends] = 2;
}

void o_player::attack_end() {
    // Callable at any time: without a swing it changes nothing, which keeps a deploy's use of
    // `timer_attack` intact.
    if (!attack) return;
    attack = false;
    timer_attack = 0;
    timer_hitbox_stop = false;
    skeleton.clear_track(arms_track);
}

bool o_player::turn_to_use_item() {
    // After a swing or deploy has been barred, the finger must leave the stick first. While a
    // robot is out, the hero does not act on the aim at all.
    if (!game.controls.aiming() || attack_false || game.exists(Kind::o_bot)) return false;
    face(points_left(direction_of(game.controls.aim_stick())) ? -1 : 1);
    return true;
}

}  // namespace vk
