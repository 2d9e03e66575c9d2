/*
 * Turns taps and keys into changes to the bag, then draws the bag with a panel and buttons for the
 * picked item. An input step settles the pick first, so whatever follows in that step acts on the
 * new item. Breaking has two ways in, a key that works at once and a button that must be held, and
 * both end in the base class's break_picked_item.
 */
#include "interface/screens/inventory_screen.hpp"

#include <algorithm>

#include "frame/camera.hpp"
#include "interface/interface.hpp"
#include "interface/rules/items.hpp"
#include "sounds.hpp"

namespace vk {
namespace {

constexpr int steps_to_break = 31;  // a slip of the finger breaks nothing

}  // namespace

void InventoryScreen::take_input() {
    pick_item();
    if (game.in_front(Key::Space).pressed || action.tapped()) act_on(picked_item());
    if (game.in_front(Key::B).pressed) break_picked_item();
    hold_break_button();
}

void InventoryScreen::act_on(Item item) {
    if (fits_quick_slot(item)) announce(toggle_quick_slot(game.belongings, item, game.stats.player_slots));
    if (fits_heal_slot(item)) announce(toggle_heal_slot(game.belongings, item));
    if (item != Item::armor) return;

    // A refused use returns here, before the sound and the HUD effect that belong to a successful
    // one.
    if (!use_armor(game)) return refuse(Text::full_armor);
    game.audio.play(snd_equip);
    interface.hud.show_armor_gained();
}

void InventoryScreen::hold_break_button() {
    break_button.ease();
    // Counts steps of unbroken holding: letting go, or a pick that cannot be broken, sends it back
    // to 0. The 31st step in a row breaks the item and restarts the count, so a button kept down
    // needs another 31 steps for the next one.
    timer_destroy = break_button.held() && can_break(picked_item()) ? timer_destroy + 1 : 0;
    if (timer_destroy < steps_to_break) return;
    timer_destroy = 0;
    break_picked_item();
}

void InventoryScreen::draw_content(Canvas& canvas) {
    point_camera_at(game, Kind::o_player);
    draw_inventory(canvas);
    const Item item = picked_item();
    if (item == Item::none) return;

    draw_item_panel(canvas, item);
    if (fits_quick_slot(item)) draw_button_equip(canvas, item);
    if (fits_heal_slot(item)) draw_button_heal_equip(canvas, item);
    if (item == Item::armor) draw_button(canvas, action, Text::use);
    if (can_break(item)) {
        // The count is reset within the step that reaches 31, so at most 30/31 is drawn; a count
        // of 15 fills about 0.48 of the button.
        draw_button(canvas, break_button, Text::break_item, ButtonFace::warning,
                    static_cast<double>(timer_destroy) / steps_to_break);
    }
}

void InventoryScreen::draw_button_equip(Canvas& canvas, Item item) const {
    const bool in_a_slot = std::ranges::any_of(game.belongings.quick_slots, [&](const QuickSlot& slot) {
        return slot.equipped_slot && slot.equip_slot == item;
    });
    draw_button(canvas, action, in_a_slot ? Text::unequip : Text::equip);
}

void InventoryScreen::draw_button_heal_equip(Canvas& canvas, Item medkit) const {
    const QuickSlot& slot = game.belongings.heal_slot;
    draw_button(canvas, action, slot.equipped_slot && slot.equip_slot == medkit ? Text::unequip : Text::equip);
}

}  // namespace vk
