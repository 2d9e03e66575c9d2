/*
 * Works out the places of cells and buttons from the current GUI size.
 */
#include "interface/layout.hpp"

namespace vk {
namespace {

Grid left_grid(const Game& game, int columns, int lines) {
    // Three lines take 2 * 160 + 140 = 460 pixels, so starting 230 above the middle centres them.
    // Grids with fewer lines keep the same top.
    return {{80, game.gui_size.y / 2 - 230}, columns, lines};
}

}  // namespace

Rect Grid::cell(int index) const {
    const int line = index / columns;
    return Rect::sized(corner + Vec2{pitch * (index % columns), pitch * line}, {cell_size, cell_size});
}

std::optional<int> Grid::tapped(const Game& game) const {
    for (int index = 0; index < size(); ++index) {
        if (game.input.touch().released_in(cell(index))) return index;
    }
    return std::nullopt;
}

Grid inventory_grid(const Game& game) {
    // The division drops a remainder, so slots has to be a multiple of 3: 12 slots give 4 columns.
    return left_grid(game, game.belongings.inventory.slots / 3, 3);
}

Grid container_grid(const Game& game) {
    // Three columns are 460 wide, which leaves 80 pixels at the right, like the margin of the left
    // grids.
    return {{game.gui_size.x - 540, game.gui_size.y / 2 - 230}, 3, 3};
}

Grid craft_grid(const Game& game) {
    return left_grid(game, 3, 3);
}

Grid skill_grid(const Game& game) {
    return left_grid(game, 5, 3);
}

Grid module_grid(const Game& game) {
    return left_grid(game, 3, 2);
}

Grid track_grid(const Game& game) {
    return left_grid(game, 1, 3);
}

Rect control_area(const Game& game, Control control) {
    constexpr Vec2 corner_button{130, 130};
    constexpr Vec2 slot{Grid::cell_size, Grid::cell_size};
    const Vec2 gui = game.gui_size;
    const auto panel_button = [&](double dy) { return Rect::centred({gui.x - 300, gui.y / 2 + dy}, {360, 90}); };

    switch (control) {
        case Control::inventory: return Rect::centred({gui.x - 100, 90}, corner_button);
        case Control::pause: return Rect::centred({gui.x - 290, 100}, corner_button);
        case Control::weapon_slot: return Rect::centred({100, 100}, slot);
        case Control::heal_slot: return Rect::centred({300, 100}, slot);
        case Control::action: return panel_button(280);
        case Control::break_item: return panel_button(390);
        case Control::fit_module: return panel_button(168);
    }
    // Reached only by a value outside the enumeration.
    return {};
}

}  // namespace vk
