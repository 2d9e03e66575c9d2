/*
 * Drives a trapdoor and its two levers as linked state machines: step plays the animation of the
 * current state, and animation_end moves on to the next. A lever's pull lands after a short alarm
 * and releases whichever lock the door's state calls for, so the levers may be pulled in either
 * order. If the countdown runs out, the door closes, locks again and sends lowered levers back up
 * through state_up.
 */
#include "world/doors/timed_door.hpp"

#include "art/fixtures.hpp"
#include "sounds.hpp"

namespace vk {

void o_door_hor_event::read_settings(Settings& settings) {
    settings.read("switch_door", switch_door);
    settings.read("switch_door2", switch_door2);
    settings.ignore("door_lock");
}

void o_door_hor_event::create() {
    relock();
    switch_on_light();
    signal(true);
}

void o_door_hor_event::step() {
    switch (state) {
        case State::close_state: rest(anim::close_idle); break;
        case State::open2: slide_open(anim::open2); break;
        case State::open_state2: rest(anim::open_idle2); break;
        case State::open3: slide_open(anim::open3); break;
        case State::open_state: rest(anim::open_idle); break;
        case State::close2: slide_shut(anim::close2); break;
    }
    Light_Active = state == State::close_state;
    signal(door_lock);
}

void o_door_hor_event::animation_end(const AnimationEnd& /*end*/) {
    if (state == State::open2) state = State::open_state2;
    if (state == State::open3) state = State::open_state;
    if (state == State::close_state) rest_closed();
    // Stands after the close_state check, so rest_closed first runs when a closed idle animation
    // has ended, not as the closing one does.
    if (state == State::close2) state = State::close_state;
    if (state == State::open_state2) count_down();
    if (state == State::open_state) {
        game.audio.stop(ticking_);
        unblock();
    }
}

void o_door_hor_event::rest_closed() {
    block(trapdoor_slab);
    // The timer is at its limit only after a timed close. Below it the door is waiting for its
    // first lock; at the limit it is reset once, and the next call waits again.
    if (timer < time_open) {
        if (!door_lock2) state = State::open2;
        return;
    }

    timer = 0;
    game.audio.stop(ticking_);
    relock();
    for (const auto& lever : {switch_door, switch_door2}) {
        if (lever && lever->state == Lever::State::idle_down) lever->state_up = true;
    }
}

// Counts finished animations in open_state2, starting with the one that brought the door there.
void o_door_hor_event::count_down() {
    if (++timer == 1) ticking_ = play_at(snd_timer, {2000, 500}, {.loop = true});
    if (timer >= time_open) state = State::close2;
    // Comes last so that a second lock released on the final count wins over closing.
    if (!door_lock) state = State::open3;
}

void o_switch_event::animation_end(const AnimationEnd& /*end*/) {
    constexpr int pull_delay = 5;
    constexpr int prompt_pause = 20;

    if (state == State::up) state = State::idle_up;
    if (state_up) {
        state_up = false;
        click = true;
        alarm[prompt_returns] = prompt_pause;
        if (door) door->relock();
        state = State::up;
    }
    if (state == State::down) state = State::idle_down;
    if (state == State::idle_up && door && door->state != o_door_hor_event::State::close2 && pulled_at()) {
        alarm[pull_lands] = pull_delay;
    }
}

void o_switch_event::on_alarm(int number) {
    if (number == prompt_returns) click = false;
    if (number == pull_lands && door) release_a_lock();
}

// The door's state is read when the pull lands, not when it was made. If the door is moving by
// then, the lever stays up and its prompt stays available.
void o_switch_event::release_a_lock() {
    switch (door->state) {
        case o_door_hor_event::State::close_state: door->door_lock2 = false; break;
        case o_door_hor_event::State::open_state2: door->door_lock = false; break;
        default: return;
    }
    click = true;
    state = State::down;
}

}  // namespace vk
