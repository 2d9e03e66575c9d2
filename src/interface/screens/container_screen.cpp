#include "interface/screens/container_screen.hpp"

#include "frame/camera.hpp"
#include "sounds.hpp"

namespace vk {

void ContainerScreen::take_input() {
    if (pick_item()) {
        container_pickup_slot.reset();
        store_item(game.belongings, picked_item());
    }
    if (game.in_front(Key::B).pressed) break_picked_item();

    // The touch button that opens a chest lies under the store's grid, and the finger has yet to leave it.
    if (++containrt_timer < seconds(1)) return;
    if (const std::optional<int> row = container_grid(game).tapped(game)) take_from(*row);
}

void ContainerScreen::take_from(int row) {
    pickup_slot.reset();
    container_pickup_slot = row;
    const Item item = game.belongings.container.rows.at(row).item;
    if (item == Item::none) return;
    game.audio.play(snd_inv_move, {.priority = 10});
    retrieve_item(game.belongings, item);
}

void ContainerScreen::draw_content(Canvas& canvas) {
    point_camera_at(game, Kind::o_player);
    draw_inventory(canvas);
    draw_stacks(canvas, container_grid(game).moved(-ui_animation_l), game.belongings.container, container_pickup_slot);
}

}  // namespace vk
