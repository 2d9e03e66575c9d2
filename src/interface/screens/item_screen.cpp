/*
 * Gives item screens a shared pick and a shared way to draw stacks. A pick is kept as a row
 * number, not as an item, and the row is read afresh on each use, so the picked item follows
 * whatever the inventory holds there now. Taps are tested against the grid at rest, while drawing
 * shifts the same grid by the slide that is left.
 */
#include "interface/screens/item_screen.hpp"

#include "art/interface.hpp"
#include "frame/text.hpp"
#include "interface/rules/items.hpp"
#include "sounds.hpp"

namespace vk {
namespace {

void draw_small_module(Canvas& canvas, const Rect& cell, const Firearm& firearm) {
    Vec2 at = cell.corner() + Vec2{40, 100};
    for (const ModuleSocket& socket : firearm.sockets) {
        if (socket.upgrade_equipped_slot)
            canvas.sprite(sp_ui_module_icon_small, at, {.frame = socket.upgrade_slot - 1.0});
        // The step is taken for an empty socket too, so an icon keeps the place of its own socket.
        at.x += 60;
    }
}

}  // namespace

bool ItemScreen::pick_item() {
    const std::optional<int> row = inventory_grid(game).tapped(game);
    if (!row) return false;
    // The old pick goes before the row is looked at, so a tap on an empty cell leaves nothing
    // picked. A step without a tap has already returned and keeps the pick.
    pickup_slot.reset();
    if (game.belongings.inventory.rows.at(*row).empty()) return false;
    pick(*row);
    // Must follow pick, because picked_item reads the row that pick has just stored.
    game.belongings.marked_new(picked_item()) = false;
    return true;
}

Item ItemScreen::picked_item() const {
    return pickup_slot ? game.belongings.inventory.rows.at(*pickup_slot).item : Item::none;
}

void ItemScreen::break_picked_item() {
    // Also covers an empty pick, since callers may come here without checking for one.
    if (!can_break(picked_item())) return;
    game.audio.play(snd_inv_break);
    game.belongings.part_with(picked_item());
}

void ItemScreen::draw_inventory(Canvas& canvas) const {
    Belongings& belongings = game.belongings;
    const Grid grid = inventory_grid(game).moved(ui_animation_l);
    draw_stacks(canvas, grid, belongings.inventory, pickup_slot);
    for (int row = 0; row < grid.size(); ++row) {
        const Item item = belongings.inventory.rows.at(row).item;
        const Vec2 corner = grid.cell(row).corner();
        if (belongings.marked_new(item)) canvas.sprite(sp_ui_check_max, corner + Vec2{125, 15});
        if (is_equipped(belongings, item)) canvas.sprite(sp_ui_check, corner);
    }
}

void ItemScreen::draw_stacks(Canvas& canvas, const Grid& grid, const ItemGrid& items, std::optional<int> picked) const {
    draw_cells(canvas, grid);
    for (int row = 0; row < grid.size(); ++row) {
        const Stack& stack = items.rows.at(row);
        if (stack.empty()) continue;
        const Rect cell = grid.cell(row);
        canvas.sprite(sp_ui_items, cell.centre(), {.frame = item_icon(stack.item)});
        // An empty optional equals no row, so no pick means no frame. An emptied row was skipped
        // above and shows no frame either, even if it is still the pick.
        if (picked == row) draw_selection(canvas, grid, row);
        if (is_firearm(stack.item)) draw_small_module(canvas, cell, game.weapons.firearms[firearm_index(stack.item)]);
        if (!is_weapon(stack.item)) draw_count(canvas, cell, number_text(stack.count));
    }
}

}  // namespace vk
