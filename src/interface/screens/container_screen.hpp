#pragma once

#include "interface/screens/item_screen.hpp"

namespace vk {

/// The inventory beside the store that all chests share. A tap moves one unit across.
class ContainerScreen final : public ItemScreen {
public:
    using ItemScreen::ItemScreen;

private:
    void take_input() override;
    void draw_content(Canvas& canvas) override;
    void take_from(int row);

    std::optional<int> container_pickup_slot;
    int containrt_timer = 0;
};

}  // namespace vk
