/*
 * Asks on each draw for a newly earned achievement and shows its icon for three seconds. A new one
 * replaces the icon on display and restarts both the slide and the timer.
 */
#include "interface/hud/achievement_sign.hpp"

#include "art/interface.hpp"
#include "interface/rules/achievements.hpp"
#include "sounds.hpp"

namespace vk {

void AchievementSign::draw(Game& game, Canvas& canvas) {
    if (const std::optional<Achievement> earned = unlock_achievements(game)) {
        shown = earned;
        ui_sign_achivment = 200;
        ui_timer_achivment = 0;
        game.audio.play(snd_get_achivment);
    }
    if (!shown) return;

    // A fifth of the remaining way each draw: 200, 160, 128.
    ui_sign_achivment = lerp(ui_sign_achivment, 0, 0.2);
    canvas.sprite(sp_ui_achiev, {game.gui_size.x - 100 + ui_sign_achivment, 290},
                  {.frame = static_cast<double>(*shown)});
    if (++ui_timer_achivment >= seconds(3)) shown.reset();
}

}  // namespace vk
