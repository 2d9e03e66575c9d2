#pragma once

#include "frame/object.hpp"

namespace vk {

/// The HUD and the screens. A new one starts from the saved game.
class o_interface : public Object {
public:
    static constexpr Kind object_index = Kind::o_interface;
    using Object::Object;

    void create() override;

    void show_health_lost() {}
    void show_armor_lost() {}
    void show_shot_fired() {}
    void show_reserve_changed() {}
    void show_nut_gained() {}
    void show_level_gained() {}
    void start_boss_fight() { boss_start = true; }
    void show_boss_hit() {}

    bool hide = false;          ///< Nothing of the GUI is drawn, and the logic of its drawing waits.
    bool death_screen = false;  ///< The hero has died, and the death screen is coming.
    bool boss_start = false;    ///< A boss fight is on.
};

/// The interface exists and is not hidden.
bool hud_shown(const Game& game);

}  // namespace vk
