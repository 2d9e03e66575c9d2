/*
 * Looks up the firearm in the selected swap slot and hands its index to the subclass, once for
 * input and once for drawing. With no firearm there, input does nothing and a notice is drawn
 * instead.
 */
#include "interface/screens/firearm_screen.hpp"

#include "art/interface.hpp"
#include "interface/lettering.hpp"

namespace vk {

void FirearmScreen::take_input() {
    if (const int index = firearm_index(game.belongings.swap_selected_slot); index != 0) work_on(index);
}

// Firearm indices count from 1, with 0 for none, so index 1 shows frame 0 and callers must pass a
// nonzero index.
void FirearmScreen::draw_firearm(Canvas& canvas, int firearm_index) const {
    canvas.sprite(sp_ui_firearm, game.gui_size / 2 + Vec2{0, ui_animation_d - 170}, {.frame = firearm_index - 1.0});
}

void FirearmScreen::draw_content(Canvas& canvas) {
    const Vec2 at = game.gui_size / 2 + Vec2{0, ui_animation_d - 170};
    if (const int index = firearm_index(game.belongings.swap_selected_slot); index != 0)
        return draw_work(canvas, index);

    const std::string& request = game.language[Text::gun_required];
    font_set(canvas, FontId::name, HAlign::centre, VAlign::middle);
    const Rect plate = Rect::centred(at, {canvas.measure(request).x + 80, 100});
    canvas.nine_slice(sp_ui_panel_desc, plate);
    draw_label(canvas, FontId::name, plate, request);
}

}  // namespace vk
