#include "combat/feedback.hpp"

#include "shaders.hpp"

namespace vk {

void o_fx_feedback::step() {
    constexpr double frequency = 0.1;
    constexpr double amplitude = 0.1;
    t = std::sin(time++ * frequency) * (amplitude + 0.01) + (amplitude - 0.01);
    if (t <= 0) destroy();
}

// The colour is laid over the picture instead of mixed into a copy of it, which saves a pass over the screen.
void o_fx_feedback::draw_gui_begin(Canvas& canvas) {
    canvas.set_shader(sh_feedback);
    canvas.set_uniform(uniform::u_time, {game.milliseconds() / 1000});
    canvas.set_uniform(uniform::u_factor, {t});
    canvas.set_uniform(uniform::u_color, {color.red / 255.0, color.green / 255.0, color.blue / 255.0, 1});
    canvas.set_uniform(uniform::u_res, {game.gui_size.x, game.gui_size.y});
    canvas.rectangle(Rect::sized({}, game.gui_size), white);
    canvas.set_shader({});
}

void screen_pulse(Game& game, Vec2 at, Colour colour) {
    game.create<o_fx_feedback>(at).color = colour;
}

}  // namespace vk
