#pragma once

#include <optional>

#include "frame/game.hpp"

namespace vk {

/// The boss's health bar and the change of music, for one fight.
class BossBar {
public:
    /// One step of a fight that is on. Raises `boss_die` once the bar has faded from a dead boss.
    void draw(Game& game, Canvas& canvas);
    /// One step of the time after it.
    static void return_to_level_music(Game& game);

    int count_draw_color = 10;  ///< Steps since the boss was hit.
    bool boss_die = false;

private:
    /// How much health the boss has left, as the bar shows it; nothing while the bar grows in, or once it has died.
    std::optional<double> health_share(const Game& game);

    double ui_animation_hp_boss = 0;          ///< The frame's width, in widths of its sprite.
    double ui_animation_hp_boss_skull = 250;  ///< The skull drops into place above the bar.
    double ui_animation_alpha = 0;            ///< How far it has faded in.
    double ui_animation_alpha_hp = 1;         ///< What is left of it as it fades out.
    int ui_boss_hp_timer = 0;
    double draw_boss_hp = 0;
};

}  // namespace vk
