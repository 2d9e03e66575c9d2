#pragma once

#include "interface/button.hpp"

namespace vk {

/// The item in hand and the heal slot, in the top left corner.
class QuickBar {
public:
    explicit QuickBar(Game& game) : game(game) {}

    /// Says whether the quick slots were cycled.
    bool step();
    /// Also puts the active slot's item in the hero's hand.
    void draw(Canvas& canvas);

private:
    void heal();
    void draw_weapon_slot(Canvas& canvas);
    /// Shows the item of the active slot and puts it in the hero's hand.
    void draw_item_quick_slot(Canvas& canvas, Item item);
    void draw_heal_slot(Canvas& canvas) const;

    Game& game;
    Button weapon_slot{game, Control::weapon_slot};
    Button heal_slot{game, Control::heal_slot};
};

}  // namespace vk
