#pragma once

#include "interface/screens/item_screen.hpp"

namespace vk {

/// Where items are looked at, equipped, used and broken.
class InventoryScreen final : public ItemScreen {
public:
    using ItemScreen::ItemScreen;

private:
    void take_input() override;
    void draw_content(Canvas& canvas) override;
    void act_on(Item item);
    void hold_break_button();
    /// "Unequip" while a quick slot holds the item, else "Equip".
    void draw_button_equip(Canvas& canvas, Item item) const;
    /// The same for the heal slot and one kind of medkit.
    void draw_button_heal_equip(Canvas& canvas, Item medkit) const;

    Button break_button{game, Control::break_item};
    int timer_destroy = 0;
};

}  // namespace vk
