/*
 * Draws the room's decorative effects: a bobbing, lit pickup sign and a full-screen shader pass
 * for low health.
 */
#include "hero/ornaments.hpp"

#include "art/frame.hpp"
#include "frame/text.hpp"
#include "shaders.hpp"

namespace vk {

void o_med_effect::create() {
    fake_light_ini(*this, sp_light, 1, 1, colour::green, 0.7);
}

void o_med_effect::draw(Canvas& canvas) {
    // Swings between 0 and 10 above the origin, about once every 2.5 seconds.
    const double bob = 5 + 5 * std::sin(game.milliseconds() / 400);
    canvas.sprite(sprite(), {x, y - bob}, {.alpha = 0.5});
}

void o_fx_low_hp::draw_gui(Canvas& canvas) {
    if (!low_hp) return;
    const double time = game.milliseconds() / 1000;
    const Vec2 display = game.platform.display_size();
    canvas.set_shader(sh_low_hp);
    canvas.set_uniform(uniform::u_time, {time});
    canvas.set_uniform(uniform::u_factor, {0.2 * std::sin(time)});
    canvas.set_uniform(uniform::u_res, {display.x, display.y});
    // Draws the finished picture over itself through the shader, which must then be unset so that
    // later drawing is unaffected.
    canvas.surface(canvas.screen_surface(), Rect::sized({}, game.gui_size));
    canvas.set_shader({});
}

}  // namespace vk
