#include "interface/interface.hpp"

#include "frame/save_file.hpp"

namespace vk {

void o_interface::create() {
    game.screens = {};
    game.hit = {};
    game.controls.click = false;
    game.stats.damage_hp_fx = 0;
    load_play_state(game);
}

bool hud_shown(const Game& game) {
    const auto* interface = game.first<o_interface>();
    return interface != nullptr && !interface->hide;
}

}  // namespace vk
