/*
 * Draws small pieces of the GUI and the world straight to the canvas. The health bar and the
 * blinker keep their progress between calls and advance one step at each, so their timing holds
 * only when they are called once a step. The dissolve shader stays on the canvas from its set to
 * its reset.
 */
#include "frame/widgets.hpp"

#include "art/frame.hpp"
#include "frame/text.hpp"
#include "shaders.hpp"

namespace vk {

void help_button(Canvas& canvas, Vec2 gui_size, std::span<const KeyHint> hints, double slide) {
    constexpr double margin = 70;
    Vec2 at = gui_size + Vec2{-margin, slide - margin};
    for (const KeyHint& hint : hints) {
        font_set(canvas, FontId::label, HAlign::right, VAlign::middle);
        draw_text_outline(canvas, at, hint.label);

        const Vec2 cap{canvas.measure(hint.key).x + 50, 72};
        // The cap ends 20 left of the label: a label 100 wide and a key 30 wide give a cap 80
        // wide, centred 160 left of `at`.
        const Vec2 centre{at.x - canvas.measure(hint.label).x - 20 - cap.x / 2, at.y};
        canvas.nine_slice(sp_ui_button_tip, Rect::centred(centre, cap));
        font_set(canvas, FontId::label, HAlign::centre, VAlign::middle);
        canvas.text(centre, hint.key, {.colour = colour::dark_grey});
        at.x = centre.x - cap.x / 2 - margin;
    }
}

void draw_small_help_button(Canvas& canvas, Vec2 at, double scale, std::string_view key) {
    const Vec2 centre = at - Vec2{10, 10};
    canvas.sprite(sp_ui_button_tip_noslice, centre, {.scale = 0.8 * scale});
    font_set(canvas, FontId::label, HAlign::centre, VAlign::middle);
    canvas.text(centre - Vec2{0, 7}, key, {.scale = 0.8 * scale, .colour = colour::dark_grey});
}

void HealthBar::draw_hp(Canvas& canvas, const Object& owner, double hp, double hp_max) {
    const double share = std::clamp(hp / hp_max, 0.0, 1.0);
    // The trail closes a tenth of its gap and the red half: when the share falls from 1 to 0.5,
    // the first step leaves them at 0.95 and 0.75.
    trail = lerp(trail, share, 0.1);
    filled = lerp(filled, share, 0.5);

    const Vec2 at{owner.x, owner.y - owner.sprite_height()};
    const Rect bar = owner.game.atlas()[sp_ui_hp_small_bg].box.moved(at);
    canvas.sprite(sp_ui_hp_small_bg, at);
    canvas.rectangle(Rect::sized(bar.corner(), {bar.width() * trail, bar.height()}), colour::light_grey);
    canvas.rectangle(Rect::sized(bar.corner(), {bar.width() * filled, bar.height()}), colour::red);
    canvas.sprite(sp_ui_hp_small_border, at);

    // Only the flag is lowered; it is not consulted here, so the caller decides whether to go on
    // drawing.
    if (++timer_hp < seconds(1)) return;
    timer_hp = 0;
    show_hp = false;
}

void Blinker::blink(Random& random) {
    constexpr double one_step = 1.0 / steps_per_second;
    // A blink starts with a chance of one in `steps_per_second`, a wait of about a second; the
    // count then runs for another second, which makes the cycle about two.
    if (blinking > 0 || random.real(0, 2) < 2 * one_step) blinking += one_step;
    if (blinking >= 1) blinking = 0;
}

void fade_noise_set(Canvas& canvas, const Dissolve& dissolve) {
    const Colour glow = dissolve.colour;
    canvas.set_shader(sh_fade_noisel);
    canvas.set_uniform(uniform::fade_value, {dissolve.fade});
    canvas.set_uniform(uniform::noise_scale, {dissolve.noise_scale});
    canvas.set_uniform(uniform::glow_border, {dissolve.glow_border});
    canvas.set_uniform(uniform::color, {glow.red / 255.0, glow.green / 255.0, glow.blue / 255.0});
}

void fade_noise_reset(Canvas& canvas) {
    canvas.set_shader({});
}

}  // namespace vk
