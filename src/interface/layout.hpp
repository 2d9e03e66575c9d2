#pragma once

#include <optional>

#include "frame/game.hpp"

// Where the interface's cells and buttons rest, in GUI pixels.
namespace vk {

struct Grid {
    static constexpr double cell_size = 140;
    static constexpr double pitch = 160;

    Vec2 corner;
    int columns = 3;
    int lines = 3;

    int size() const { return columns * lines; }
    /// Cells count from 0, line by line.
    Rect cell(int index) const;
    /// The cell in which the first finger was lifted in this step.
    std::optional<int> tapped(const Game& game) const;
    Grid moved(double dx) const { return {{corner.x + dx, corner.y}, columns, lines}; }
};

Grid inventory_grid(const Game& game);  ///< A cell for each row of the inventory.
Grid container_grid(const Game& game);
Grid craft_grid(const Game& game);   ///< In the order of `recipes`.
Grid skill_grid(const Game& game);   ///< Cell 0 is skill 1.
Grid module_grid(const Game& game);  ///< Cell 0 is module 1.
Grid track_grid(const Game& game);   ///< In the order of `upgrade_tracks`.

enum class Control {
    inventory,  ///< Also closes any screen.
    pause,      ///< Also switches between the inventory and the skills.
    weapon_slot,
    heal_slot,
    action,  ///< Equip, Use, Craft, Learn, Upgrade.
    break_item,
    fit_module,
};

Rect control_area(const Game& game, Control control);

}  // namespace vk
