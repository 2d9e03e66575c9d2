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

    Button break_button{game, Control::break_item};
    int timer_destroy = 0;
};

}  // namespace vk
