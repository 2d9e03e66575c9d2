/*
 * Gives levers their shared animation, sound and prompt. step plays whatever state asks for, while
 * the derived kinds change state in their animation_end, where a pull is also noticed.
 */
#include "world/levers/lever.hpp"

#include "art/fixtures.hpp"
#include "sounds.hpp"

namespace vk {

void Lever::create() {
    // A lever caught at the end of one swing goes smoothly into the other.
    constexpr double swing_mix = 0.2;
    skeleton.set_mix(anim::up, anim::down, swing_mix);
    skeleton.set_mix(anim::down, anim::up, swing_mix);
}

void Lever::step() {
    switch (state) {
        case State::idle_up: skeleton.play(anim::idle_up); break;
        case State::down: swing(anim::down, snd_switch_powerup, 1.1); break;
        case State::idle_down: skeleton.play(anim::idle_down); break;
        case State::up: swing(anim::up, snd_switch_powerdown, 0.9); break;
    }
}

void Lever::swing(AnimationId animation, SoundId circuit, double pitch) {
    // step calls this throughout a swing, so the check keeps the sounds to one playing per swing.
    if (skeleton.animation() == animation) return;
    skeleton.play(animation);
    if (powered) game.audio.play(circuit);
    game.audio.play(snd_turn_switch_lever, {.pitch = pitch});
}

// Resting states pass through unchanged, so a kind can call this at the end of any animation
// before it tests for a pull.
void Lever::settle() {
    if (state == State::up) state = State::idle_up;
    if (state == State::down) state = State::idle_down;
}

void Lever::draw(Canvas& canvas) {
    draw_self(canvas);
    offer(!click && hero_within(dist), {.height = 450});
}

}  // namespace vk
