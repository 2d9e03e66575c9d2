/*
 * Charges the battery while state is charge, and shows the level on a gauge. The floor button
 * switches state from outside; leaving charge halts the level without lowering it. When the level
 * reaches full, power_up turns the screen green, unlocks the doors, lights the lift and sets
 * finish, after which the state no longer matters.
 */
#include "world/machines/battery_screen.hpp"

#include <utility>

#include "art/frame.hpp"
#include "art/machines.hpp"
#include "sounds.hpp"
#include "world/doors/door.hpp"

namespace vk {
namespace {

constexpr std::array powered_doors{101503, 101506};
constexpr int powered_lift = 101507;

constexpr int gauge_track = 1;  // the length of its animation is the time that a charge takes
constexpr double full = 0.99;

}  // namespace

void o_screen_battery::create() {
    image_speed = 1;
    fake_light_ini(*this, sp_light, 1.5, 1.5, Colour::rgb(0x00ffff), 0.5);
    skeleton.play(anim::battery, gauge_track);
}

void o_screen_battery::step() {
    if (!finish) state == State::charge ? charge() : wait();
    // The gauge's frame is set from pos on every step, so its animation shows the charge and not
    // the time passed.
    skeleton.set_frame(pos * skeleton.frame_count(gauge_track), gauge_track);
}

void o_screen_battery::wait() {
    skeleton.play(anim::idle);
    // The handle is emptied as the sound stops, so that the next charge sees no hum and starts
    // one.
    game.audio.stop(std::exchange(hum_, {}));
}

void o_screen_battery::charge() {
    skeleton.set_attachment(slot::n6, attachment::n6);
    skeleton.play(anim::sign);
    if (!hum_) hum_ = game.audio.play(snd_charge, {.loop = true});
    // Each step adds one frame's share: with 200 frames that is 0.005, so full comes after about
    // 198 steps.
    pos += 1.0 / skeleton.frame_count(gauge_track);
    if (pos >= full) power_up();
}

void o_screen_battery::power_up() {
    finish = true;
    pos = full;
    skeleton.set_attachment(slot::screen, attachment::screen_green);
    skeleton.set_attachment(slot::n2, attachment::n5_green);
    skeleton.set_attachment(slot::n6, attachment::n6_green);
    skeleton.set_attachment(slot::line, attachment::line_green);
    skeleton.set_attachment(slot::line2, attachment::line_green);

    for (const int door : powered_doors) set_lock(game.placed<Door>(door), false);
    light_lift(true);
    game.audio.stop(hum_);
    game.audio.play(snd_power_up_battery);
}

void o_screen_battery::light_lift(bool lit) const {
    if (auto* lift = game.placed<Object>(powered_lift)) lift->Light_Active = lit;
}

}  // namespace vk
