#include "world/levers/door_lever.hpp"

namespace vk {

void o_switch::read_settings(Settings& settings) {
    settings.read("door", door);
    settings.read("door2", door2);
    settings.read("door3", door3);
}

void o_switch::animation_end(const AnimationEnd& /*end*/) {
    // A pull heard as an upward swing ends is taken at once; one heard as a downward swing ends is not.
    if (state == State::up) state = State::idle_up;
    if (state == State::idle_down) take_pull();
    if (state == State::down) state = State::idle_down;
    if (state == State::idle_up) take_pull();
}

void o_switch::take_pull() {
    constexpr int prompt_pause = 15;  // outlasts a swing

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
