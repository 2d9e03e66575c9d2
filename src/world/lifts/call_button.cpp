/*
 * Runs buttons that go in on a use press and stay in until release() is called. The base class
 * handles the press and prompt, and act() does the work of the kind.
 */
#include "world/lifts/call_button.hpp"

#include "art/lifts.hpp"
#include "world/lifts/vehicle.hpp"

namespace vk {

void PushButton::step() {
    if (!ready() || !use_pressed() || game.controls.player_disable || game.screens.inventory_or_skills()) return;
    pressed = true;
    skeleton.restart(anim::press);
    act();
}

void PushButton::draw(Canvas& canvas) {
    draw_self(canvas);
    offer(ready(), {.height = 400});
}

void PushButton::release() {
    pressed = false;
    skeleton.play(anim::idle);
}

void CallButton::read_settings(Settings& settings) {
    settings.read("elevator", elevator);
}

void CallButton::animation_end(const AnimationEnd& end) {
    if (end.animation == anim::press) skeleton.play(anim::pressed);
}

// Both the prompt and the press go through this, and act() relies on it having found a linked
// elevator.
bool CallButton::ready() const {
    return PushButton::ready() && elevator && elevator->callable();
}

void CallButton::act() {
    elevator->button_down = true;
}

}  // namespace vk
