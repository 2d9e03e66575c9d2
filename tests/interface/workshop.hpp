#pragma once

#include "interface/interface.hpp"
#include "interface/layout.hpp"
#include "support/test_room.hpp"

namespace vk {

/// The hall with a chest and the three benches in it, worked by taps and keys.
class Workshop : public TestRoom {
public:
    explicit Workshop(std::string saved = {})
        : TestRoom({.objects = {"o_container 3000 2000", "o_workbench 3600 2000", "o_weapon_module 4200 2000",
                                "o_weapon_upgrade 4800 2000"},
                    .saved = std::move(saved)}) {}

    o_interface& interface() const { return *game.first<o_interface>(); }
    int count(Item item) const { return game.belongings.inventory.count(item); }

    void press(Control control) { tap(control_area(game, control).centre()); }
    void tap_cell(const Grid& grid, int cell) { tap(grid.cell(cell).centre()); }
    void tap_item(Item item) { tap_cell(inventory_grid(game), game.belongings.inventory.row_of(item).value()); }

    void walk_to(double x) {
        const Key key = x < hero().x ? Key::A : Key::D;
        game.input.key_down(key);
        step_until([&] { return std::abs(hero().x - x) < 20; }, 600);
        game.input.key_up(key);
    }

    /// Shuts any screen, walks to the chest or bench, opens it and waits until it takes taps.
    void use(Kind kind) {
        if (game.screens.any()) tap(Key::Q);
        walk_to(game.first(kind)->x);
        step(25);
        tap(Key::E);
        step(seconds(1));
    }
};

}  // namespace vk
