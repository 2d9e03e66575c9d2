#include "frame/screen.hpp"

namespace vk {

void resolution_set(Game& game) {
    constexpr Vec2 base_view{768, 432};
    constexpr double window_scale = 1.5;

    // The view only ever grows, so a layout that fits 16:9 fits every display.
    const Vec2 display = game.platform.display_size();
    game.view_size = {std::max(base_view.x, base_view.y * display.x / display.y),
                      std::max(base_view.y, base_view.x * display.y / display.x)};
    game.gui_size = game.view_size * res_multiplier;
    game.window_size = game.view_size * window_scale;
}

void o_init::create() {
    resolution_set(game);
    game.controls.mobile_mode = true;
    game.room_goto(Room::rm_main_menu);
}

}  // namespace vk
