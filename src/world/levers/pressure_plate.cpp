#include "world/levers/pressure_plate.hpp"

#include "art/fixtures.hpp"
#include "sounds.hpp"

namespace vk {

void o_box_button::read_settings(Settings& settings) {
    settings.read("door_1", door_1);
    settings.read("reverse", reverse);
}

void o_box_button::step() {
    constexpr double button_pressed_count = 14;  // how far it sinks
    constexpr int rise_delay = 5;

    const bool loaded = overlaps(Kind::o_box) || overlaps(Kind::o_player);
    if (loaded == pressed) return;

    pressed = loaded;
    if (pressed) y = start_y + button_pressed_count;
    alarm[0] = pressed ? 0 : rise_delay;
    play_at(snd_press_button, {1000, 500}, {.pitch = pressed ? 1.1 : 0.9});
    if (door_1) door_1->drive(pressed != reverse);
}

void o_box_button::draw(Canvas& canvas) {
    draw_self(canvas);
    canvas.sprite(sp_plate_socket, {x, start_y}, {.frame = pressed ? 1.0 : 0.0, .xscale = image_xscale});
}

}  // namespace vk
