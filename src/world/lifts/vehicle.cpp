/*
 * Holds what lifts and carriers share: the lamp, the engine's sound, and the start and end of a
 * trip. A trip begins by hand or by a button call; both go through set_off, which stores direction
 * and pace, and come_to_rest ends it. The figures that differ between vehicles come from drive.
 */
#include "world/lifts/vehicle.hpp"

#include "art/frame.hpp"
#include "frame/camera.hpp"
#include "hero/player.hpp"
#include "sounds.hpp"
#include "world/lifts/call_button.hpp"

namespace vk {
namespace {

constexpr double lamp_tint = 0.7;

}  // namespace

void Vehicle::create() {
    image_speed = 0;
    fake_light_ini(*this, sp_light, drive.lamp_scale, drive.lamp_scale, Colour::rgb(0xff0000), lamp_tint);
}

void Vehicle::run_machinery() {
    move_light({x, y - drive.lamp_height});
    if (game.hero() == nullptr) game.audio.stop(drive.engine);
    if (moving()) pulse_lamp();
}

void Vehicle::pulse_lamp() {
    constexpr int period = 50;
    constexpr double response = 0.2;
    // The timer runs from 0 to 49, so the target is dark for 25 steps and lit for the next 25. The
    // lerp covers a fifth of the gap each step: 0, 0.2, 0.36 and so on.
    const double lit = light_timer >= period / 2 ? 1 : 0;
    Light_Opocity = lerp(Light_Opocity, lit, response);
    Color_Opocity = lerp(Color_Opocity, lit * lamp_tint, response);
    light_timer = (light_timer + 1) % period;
}

bool Vehicle::start_requested() const {
    return hero_at_controls() && use_pressed() && !game.controls.click && !game.controls.player_disable &&
           !game.screens.equipment_open;
}

void Vehicle::start_by_hand(int direction) {
    take_use();
    game.hero()->stand_by();
    game.hero()->timer_attack = 0;
    set_off(direction, drive.speed, drive.engine_loops);
}

void Vehicle::answer_call(int direction) {
    // With no hero in the room the call stays set, and is answered once there is one.
    if (!button_down || game.hero() == nullptr) return;
    button_down = false;
    set_off(direction, drive.call_speed, drive.engine_loops_when_called);
}

void Vehicle::set_off(int direction, double pace, bool engine_loops) {
    game.audio.play(snd_switch_elevator);
    game.audio.play(drive.engine, {.loop = engine_loops});
    dir = direction;
    move_speed = pace;
}

bool Vehicle::come_to_rest() {
    // A vehicle already at rest gets false and no sound or shake, so the arrival plays once for
    // each trip.
    if (!moving()) return false;
    move_speed = 0;
    if (!game.hero_died()) play_at(drive.arrival, {3000, 1000});
    game.audio.stop(drive.engine);
    screenshake(game, 15, 10);
    return true;
}

void Vehicle::reset_button() const {
    if (button) button->release();
}

}  // namespace vk
