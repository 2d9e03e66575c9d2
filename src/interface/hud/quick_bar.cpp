#include "interface/hud/quick_bar.hpp"

#include "art/interface.hpp"
#include "combat/feedback.hpp"
#include "hero/player.hpp"
#include "interface/lettering.hpp"
#include "interface/notification.hpp"
#include "interface/rules/items.hpp"
#include "interface/rules/slots.hpp"
#include "sounds.hpp"

namespace vk {
namespace {

/// The frames of `sp_ui_slot`.
enum Plate { in_use, no_medkit, no_weapon };

void draw_slot(Canvas& canvas, const Button& slot, Plate plate, Item item) {
    const Vec2 at = slot.area().centre();
    canvas.sprite(sp_ui_slot, at, {.frame = static_cast<double>(plate), .scale = slot.gui_scale, .alpha = 0.8});
    if (is_item(item)) canvas.sprite(sp_ui_items, at, {.frame = item_icon(item), .scale = slot.gui_scale});
}

}  // namespace

bool QuickBar::step() {
    weapon_slot.ease();
    heal_slot.ease();
    const o_player* hero = game.hero();
    if (hero == nullptr || game.screens.inventory_or_skills() || game.screens.craft_open ||
        game.exists(Kind::o_lockpick)) {
        return false;
    }

    const bool hands_free = !game.exists(Kind::o_bot) && !hero->deploying() && !hero->attack && !hero->reloading;
    if (heal_slot.tapped() || (hands_free && game.input.released(Key::X))) heal();

    const bool asked = weapon_slot.tapped() || game.input.released(Key::Z);
    if (!asked || !hands_free || hero->shot_false) return false;
    if (filled_quick_slots(game.belongings) >= 2) game.audio.play(snd_weapon_change);
    cycle_quick_slots(game.belongings);
    return true;
}

void QuickBar::heal() {
    const int gain = use_medkit(game);
    if (gain == 0) return;
    game.audio.play(snd_heal);
    game.destroy_all(Kind::o_fx_feedback);
    screen_pulse(game, game.hero()->position(), colour::green);
    game.hero()->flash_green = 5;
    notify(game, {gain, game.language[Text::health], colour::healing});
}

void QuickBar::draw(Canvas& canvas) {
    draw_weapon_slot(canvas);
    draw_heal_slot(canvas);
}

void QuickBar::draw_weapon_slot(Canvas& canvas) {
    Belongings& belongings = game.belongings;
    const Item item = active_item(belongings);
    if (item != Item::none) belongings.swap_selected_slot = item;
    draw_slot(canvas, weapon_slot, belongings.weapon_equip > 0 ? in_use : no_weapon, item);

    for (int number = 1; number <= quick_slot_count; ++number) {
        if (!belongings.quick_slots[number].equipped_slot) continue;
        canvas.sprite(sp_ui_slot_indicator, {200, 10.0 + 30 * number},
                      {.frame = number == belongings.weapon_equip ? 1.0 : 0.0, .alpha = 0.8});
    }
    if (item_info(item).use == ItemUse::deployable) {
        draw_number(canvas, {105, 235}, HAlign::right, belongings.inventory.count(item));
    }
}

void QuickBar::draw_heal_slot(Canvas& canvas) const {
    const QuickSlot& slot = game.belongings.heal_slot;
    draw_slot(canvas, heal_slot, slot.equipped_slot ? in_use : no_medkit, slot.equip_slot);
}

}  // namespace vk
