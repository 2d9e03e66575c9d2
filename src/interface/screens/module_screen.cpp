/*
 * Lets the player fit modules to the firearm in hand and take them out again. Input picks a cell
 * and passes its module to upgrade_weapon_set, whose result is announced; drawing shows the
 * firearm with its sockets, then the module grid, then the panel of the picked module. Cells count
 * from 0 and Module values from 1, so indices are converted between the two.
 */
#include "interface/screens/module_screen.hpp"

#include "art/interface.hpp"
#include "frame/text.hpp"
#include "interface/rules/modules.hpp"

namespace vk {
namespace {

// Cell 0 is the module with value 1; the order of the cells must therefore match the order of the
// enum.
Module module_in(int cell) {
    return static_cast<Module>(cell + 1);
}

}  // namespace

void ModuleScreen::work_on(int firearm_index) {
    pick_from(module_grid(game), module_count);
    // The pick can be read without a check because action_requested is false while there is none.
    if (action_requested()) announce(upgrade_weapon_set(game, firearm_index, module_in(*pickup_slot)));
}

void ModuleScreen::draw_work(Canvas& canvas, int firearm_index) {
    const Firearm& firearm = game.weapons.firearms[firearm_index];
    draw_slot_module(canvas, firearm_index);
    const Grid grid = module_grid(game).moved(ui_animation_l);
    draw_cells(canvas, grid);
    draw_selection(canvas, grid, pickup_slot);
    for (int cell = 0; cell < module_count; ++cell) {
        const Rect area = grid.cell(cell);
        canvas.sprite(sp_ui_module, area.centre(), {.frame = static_cast<double>(cell)});
        // The cell goes in counted from 1 and is compared less one: cell 2 is passed as 3 and
        // matches a socket whose upgrade_check_slot is 2.
        draw_weapon_check(canvas, cell + 1, firearm, area.corner());
        draw_count(canvas, area, number_text(game.belongings.modules.at(cell)));
    }
    if (!pickup_slot) return;

    const Module module = module_in(*pickup_slot);
    // Adding the cell to the first name only works while the module names stand together in Text,
    // in cell order.
    draw_panel(canvas, Text::module_names + *pickup_slot, module_description(module));
    draw_button_equip_module(canvas, firearm, module);
}

void ModuleScreen::draw_weapon_check(Canvas& canvas, int cell_number, const Firearm& firearm, Vec2 at) {
    for (const ModuleSocket& socket : firearm.sockets) {
        if (socket.upgrade_equipped_slot && socket.upgrade_check_slot == cell_number - 1)
            canvas.sprite(sp_ui_check, at);
    }
}

void ModuleScreen::draw_button_equip_module(Canvas& canvas, const Firearm& firearm, Module module) const {
    draw_button(canvas, action, is_fitted(firearm, module) ? Text::unequip_module : Text::equip_module);
}

void ModuleScreen::draw_slot_module(Canvas& canvas, int firearm_index) const {
    draw_firearm(canvas, firearm_index);
    const Firearm& firearm = game.weapons.firearms[firearm_index];
    // Starting 100 left of the middle and moving 200 a time puts two sockets at -100 and +100,
    // even about the centre.
    Vec2 at = game.gui_size / 2 + Vec2{-100, ui_animation_d};
    for (const ModuleSocket& socket : firearm.sockets) {
        canvas.sprite(sp_ui_slot_reg, at, {.alpha = plate_alpha});
        if (socket.upgrade_equipped_slot) {
            canvas.sprite(sp_ui_module_icon_med, at, {.frame = socket.upgrade_slot - 1.0});
        }
        at.x += 200;
    }
}

}  // namespace vk
