#pragma once

#include "interface/screens/screen.hpp"

namespace vk {

/// A screen whose left grid is the inventory.
class ItemScreen : public Screen {
public:
    using Screen::Screen;

protected:
    /// Follows a tap on the inventory. Says whether it picked an item.
    bool pick_item();
    /// `Item::none` when nothing is picked, or its row has been emptied since.
    Item picked_item() const;
    void break_picked_item();

    void draw_inventory(Canvas& canvas) const;
    void draw_stacks(Canvas& canvas, const Grid& grid, const ItemGrid& items, std::optional<int> picked) const;
};

}  // namespace vk
