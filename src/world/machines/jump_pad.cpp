/*
 * Keeps the pad dim at rest. A user event brightens it for ten steps and starts its animation,
 * whose end stops it on frame 0, apart from the alarm that dims the light.
 */
#include "world/machines/jump_pad.hpp"

#include "art/frame.hpp"

namespace vk {
namespace {

constexpr double resting_glow = 0.3;
constexpr double flashing_glow = 0.5;
constexpr int flash_steps = 10;

}  // namespace

void o_jump_platform::create() {
    image_speed = 0;
    fake_light_ini(*this, sp_light, 1, 0.5, Colour::rgb(0x0000ff), resting_glow);
    glow(resting_glow);
}

void o_jump_platform::user_event(int /*number*/) {
    glow(flashing_glow);
    alarm[0] = flash_steps;
    image_speed = 1;
}

void o_jump_platform::on_alarm(int /*number*/) {
    glow(resting_glow);
}

void o_jump_platform::animation_end(const AnimationEnd& /*end*/) {
    skeleton.set_frame(0);
    image_speed = 0;
}

}  // namespace vk
