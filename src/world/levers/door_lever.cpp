#include "world/levers/door_lever.hpp"

namespace vk {

void o_switch::read_settings(Settings& settings) {
    settings.read("door", door);
    settings.read("door2", door2);
    settings.read("door3", door3);
}

void o_switch::animation_end(const AnimationEnd& /*end*/) {
    constexpr int prompt_pause = 15;  // outlasts a swing

    settle();
    if (!pulled_freely()) return;
    click = true;
    alarm[0] = prompt_pause;
    if (!door && !door2 && !door3) return;

    const bool down = state == State::idle_up;
    state = down ? State::down : State::up;
    set_lock(door, down);
    set_lock(door2, !down);
    set_lock(door3, !down);
}

}  // namespace vk
