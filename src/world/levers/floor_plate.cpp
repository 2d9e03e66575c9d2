/*
 * Compares the load with pressed on each step and acts only when they differ: the plate sinks at
 * once, but rises by alarm.
 */
#include "world/levers/floor_plate.hpp"

#include "sounds.hpp"

namespace vk {

void FloorPlate::step() {
    constexpr double button_pressed_count = 14;  // how far it sinks
    constexpr int rise_delay = 5;

    if (loaded() == pressed) return;

    pressed = !pressed;
    if (pressed) y = start_y + button_pressed_count;
    // Zero cancels a pending rise; otherwise a plate loaded again within five steps would pop up
    // while pressed.
    alarm[0] = pressed ? 0 : rise_delay;
    sound_click(pressed ? 1.1 : 0.9);
    switched();
}

void FloorPlate::sound_click(double pitch) const {
    play_at(snd_press_button, {1000, 500}, {.pitch = pitch});
}

void FloorPlate::draw(Canvas& canvas) {
    draw_self(canvas);
    canvas.sprite(socket_, {x, start_y}, {.frame = pressed ? 1.0 : 0.0, .xscale = image_xscale});
}

}  // namespace vk
