/*
 * Places, hit-tests, animates and draws the hero's three touch buttons. Touch tests and drawing
 * take their place from the same rectangle, so they cannot drift apart. Each button has a target
 * scale, set from the touches, and a shown scale that eases toward it and is the one drawn.
 */
#include "hero/touch_buttons.hpp"

#include "art/frame.hpp"
#include "interface/interface.hpp"

namespace vk {

// Offsets are taken back from the far corner of the GUI, so the buttons keep their distance from
// it at different screen sizes. The first two squares are 20 wider than their sprite: a sprite 180
// wide gives a side of 200.
Rect TouchButtons::area(const Game& game, Button button) {
    const double stick_radius = game.atlas()[sp_ui_joystick_bg].width() / 2;
    const double button_width_charge = game.atlas()[sp_ui_button_charge].width() + 20;
    const double button_width_action = game.atlas()[sp_ui_button_action].width();
    const auto square = [&](Vec2 from_corner, double side) {
        return Rect::centred(game.gui_size - from_corner, {side, side});
    };

    switch (button) {
        case jump: return square({stick_radius + 400, 200}, button_width_charge);
        case reload: return square({200, stick_radius + 400}, button_width_charge);
        case action: return square({stick_radius + 300, stick_radius + 300}, button_width_action);
    }
    return {};
}

bool TouchButtons::pressed(const Game& game, Button button, int point) {
    const Touch& touch = game.input.touch(point);
    return touch.pressed && touch.pressed_in(area(game, button));
}

void TouchButtons::show_touch(const Game& game, int point) {
    for (const Button button : {jump, action, reload}) {
        if (!game.controls.aiming() && game.input.touch(point).held_in(area(game, button))) {
            // Any point may swell a button, but point 0 alone shrinks it again. Were point 0
            // handled after point 1, it would undo the swelling that point 1 had just asked for.
            scale[button] = 1.2;
        } else if (point == 0) {
            scale[button] = 1;
        }
    }
}

void TouchButtons::ease() {
    for (const Button button : {jump, action, reload}) gui_scale[button] = lerp(gui_scale[button], scale[button], 0.3);
}

void TouchButtons::draw(const Game& game, Canvas& canvas) const {
    const auto draw_button = [&](Button button, SpriteId sprite, double opacity) {
        canvas.sprite(sprite, area(game, button).centre(), {.scale = gui_scale[button], .alpha = opacity});
    };

    // This branch returns before the visibility and screen checks below, so they do not hide the
    // robot's buttons.
    if (game.exists(Kind::o_bot)) {
        draw_button(jump, sp_ui_button_jump, alpha);
        draw_button(reload, sp_ui_button_explosion, alpha);
        return;
    }
    if (!gui_visible || game.screens.any() || game.exists(Kind::o_tip) || game.exists(Kind::o_lockpick) ||
        !hud_shown(game)) {
        return;
    }
    draw_button(jump, sp_ui_button_jump, alpha);
    if (is_firearm(game.belongings.swap_selected_slot)) draw_button(reload, sp_ui_button_charge, alpha);
    // Drawn a little stronger than the others: 0.5 at the resting opacity of 0.3.
    if (button_action_textbox) draw_button(action, sp_ui_button_action, alpha + 0.2);
}

}  // namespace vk
