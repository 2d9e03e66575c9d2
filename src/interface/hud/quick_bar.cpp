/*
 * Turns taps and keys into healing and weapon changes, and shows both slots. A step may cycle the
 * quick slots and reports it, so that the caller can restart an open bench screen. Drawing is more
 * than display: it writes the active item to swap_selected_slot, which the HUD reads to choose the
 * ammunition, so the item in hand changes only once the bar is drawn.
 */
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

void draw_slot(Canvas& canvas, const Button& slot, Plate plate) {
    canvas.sprite(sp_ui_slot, slot.area().centre(),
                  {.frame = static_cast<double>(plate), .scale = slot.gui_scale, .alpha = 0.8});
}

/// What the quick slot shows of the item that it puts in the hand; nothing for what cannot be held.
SpriteId quick_slot_picture(Item item) {
    // An item without a case here gives an empty id, and draw_item_quick_slot then neither draws
    // it nor puts it in the hand. A new item that can be held therefore needs its own case.
    switch (item) {
        case Item::shotgun: return sp_ui_gun_1;
        case Item::small_blaster: return sp_ui_gun_2;
        case Item::medium_machine_gun: return sp_ui_gun_3;
        case Item::small_machine_gun: return sp_ui_gun_4;
        case Item::sniper_rifle: return sp_ui_gun_5;
        case Item::medium_blaster: return sp_ui_gun_6;
        case Item::pipe: return sp_ui_pipe;
        case Item::wrench: return sp_ui_wrench;
        case Item::axe: return sp_ui_axe;
        case Item::mine: return sp_ui_mine;
        case Item::bot: return sp_ui_poison_bomb;
        case Item::turret: return sp_ui_turret;
        default: return {};
    }
}

SpriteId heal_slot_picture(Item medkit) {
    switch (medkit) {
        case Item::small_medkit: return sp_item_first_aid_small;
        case Item::medium_medkit: return sp_item_first_aid_medium;
        default: return {};
    }
}

}  // namespace

bool QuickBar::step() {
    // The buttons ease before the early return, so they settle even while a screen keeps the slots
    // from working.
    weapon_slot.ease();
    heal_slot.ease();
    const o_player* hero = game.hero();
    if (hero == nullptr || game.screens.inventory_or_skills() || game.screens.craft_open ||
        game.exists(Kind::o_lockpick)) {
        return false;
    }

    // The slots work in play and on the benches' screens.
    const bool hands_free =
        !game.exists(Kind::o_bot) && !hero->deploying() && !hero->attack && !hero->reloading_in_hand();
    // A tap on the heal slot works even with busy hands; the X key needs them free. The hero is
    // known to exist by now, which heal() relies on.
    if (heal_slot.tapped() || (hands_free && game.in_front(Key::X).released)) heal();

    const bool asked = weapon_slot.tapped() || game.in_front(Key::Z).released;
    if (!asked || !hands_free || hero->shot_false) return false;
    // The sound needs at least two filled slots, but the cycling and the true result do not, so
    // true does not promise a different item.
    if (filled_quick_slots(game.belongings) >= 2) game.audio.play(snd_weapon_change);
    cycle_quick_slots(game.belongings);
    return true;
}

void QuickBar::heal() {
    const int gain = use_medkit(game);
    // No gain means that nothing was healed, so there is no sound, pulse or message.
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
    const Belongings& belongings = game.belongings;
    draw_slot(canvas, weapon_slot, belongings.weapon_equip > 0 ? in_use : no_weapon);
    const Item item = active_item(belongings);
    draw_item_quick_slot(canvas, item);

    // Slots are numbered from 1, and a weapon_equip of 0 means that none is active. Indicators
    // stand at y 40, 70 and so on by number, so an empty slot leaves a gap instead of moving the
    // others up.
    for (int number = 1; number <= quick_slot_count; ++number) {
        if (!belongings.quick_slots[number].equipped_slot) continue;
        canvas.sprite(sp_ui_slot_indicator, {200, 10.0 + 30 * number},
                      {.frame = number == belongings.weapon_equip ? 1.0 : 0.0, .alpha = 0.8});
    }
    // The count of deployables takes the place where the HUD writes the reserve of a firearm.
    if (item_info(item).use == ItemUse::deployable) {
        draw_number(canvas, {105, 235}, HAlign::right, belongings.inventory.count(item));
    }
}

void QuickBar::draw_item_quick_slot(Canvas& canvas, Item item) {
    const SpriteId picture = quick_slot_picture(item);
    // Without a picture the hand keeps what it held before.
    if (!picture) return;
    canvas.sprite(picture, weapon_slot.area().centre(), {.scale = weapon_slot.gui_scale});
    game.belongings.swap_selected_slot = item;
}

void QuickBar::draw_heal_slot(Canvas& canvas) const {
    const QuickSlot& slot = game.belongings.heal_slot;
    draw_slot(canvas, heal_slot, slot.equipped_slot ? in_use : no_medkit);
    if (const SpriteId medkit = heal_slot_picture(slot.equip_slot)) {
        canvas.sprite(medkit, heal_slot.area().centre(), {.scale = heal_slot.gui_scale});
    }
}

}  // namespace vk
