/*
 * Draws the boss's health bar and changes the music for the fight. On each draw the bar eases in,
 * the fill joins it after a delay, and the boss's corpse later sets off the fade that ends in
 * `boss_die`. Handing the music back is a separate call that moves the same two gains the other
 * way, so the two should not run in the same stretch of time.
 */
#include "interface/hud/boss_bar.hpp"

#include "art/interface.hpp"
#include "enemies/boss_corpse.hpp"
#include "enemies/enemy.hpp"
#include "interface/bar.hpp"
#include "sounds.hpp"

namespace vk {
namespace {

// Prefers the first kind and tries the second when none of the first exists. The result is null
// when the object found is not a `T`, so callers must check it.
template <class T>
const T* either(const Game& game, Kind first, Kind second) {
    return dynamic_cast<const T*>(game.first(game.exists(first) ? first : second));
}

void play_boss_music(Mixer& audio) {
    audio.set_gain(snd_main, 0, 10);
    // The boss's track waits until the level's track is silent. This runs on each draw, so the
    // playing test keeps further copies from starting.
    if (audio.gain(snd_main) <= 0 && !audio.is_playing(snd_music_boss)) {
        audio.play(snd_music_boss, {.priority = 0, .loop = true});
    }
}

}  // namespace

void BossBar::draw(Game& game, Canvas& canvas) {
    constexpr double row = 310;
    constexpr double widths = 7;  // the bar is so many of its frame sprite wide
    constexpr double fade = 0.1;
    play_boss_music(game.audio);

    ui_animation_hp_boss = lerp(ui_animation_hp_boss, widths, 0.1);
    ui_animation_hp_boss_skull = lerp(ui_animation_hp_boss_skull, 275, 0.1);
    ui_animation_alpha = lerp(ui_animation_alpha, 1, 0.1);
    ++ui_boss_hp_timer;
    // One factor rises as the bar arrives and the other falls after the boss's death, so neither
    // fade disturbs the other.
    const double alpha = ui_animation_alpha * ui_animation_alpha_hp;
    const double middle = game.gui_size.x / 2;
    const Sprite& frame = canvas.atlas()[sp_ui_hp_boss_frame];
    const Sprite& back = canvas.atlas()[sp_ui_hp_boss_bg];
    const auto plate = [&](const Sprite& sprite, double widths_of_it) {
        return Rect::centred({middle, row}, {sprite.width() * widths_of_it, sprite.height()});
    };

    canvas.nine_slice(sp_ui_hp_boss_bg, plate(back, 1.2 * ui_animation_hp_boss), {.alpha = alpha});
    if (const std::optional<double> share = health_share(game)) {
        const double left = middle - 3.5 * frame.width() + 40 - frame.width() / 2;
        const double reach = frame.height() / 2 - 6;
        // The right edge follows the health: with a frame 100 wide, full health ends at `left` +
        // 688 and half at `left` + 338. `health_share` has already advanced the colour count by
        // now, and the fill stays white while that count is below 5.
        fill_bar(canvas, {left, row - reach, left + widths * frame.width() * *share - 12, row + reach},
                 count_draw_color < 5 ? white : Colour::bgr(3946982), alpha);
    }
    canvas.nine_slice(sp_ui_hp_boss_frame, plate(frame, ui_animation_hp_boss), {.alpha = alpha});
    canvas.sprite(sp_ui_hp_boss_skull1, {middle, ui_animation_hp_boss_skull}, {.alpha = alpha});

    const auto* corpse = either<BossCorpse>(game, Kind::o_enemy_boss_bug_die, Kind::o_enemy_boss_poison_die);
    if (corpse != nullptr && corpse->die_int) ui_animation_alpha_hp -= fade;
    // From 1, ten draws bring the fade to about 0. Half a step as the limit avoids relying on an
    // exact 0 after repeated subtraction.
    boss_die = ui_animation_alpha_hp < fade / 2;
}

// Advances the colour count and the shown health, so it should be called once per draw. The shown
// health trails the real one: from 0 toward 1000 it goes 150, then 277.5. Nothing is returned
// during the delay or without a boss, which leaves the bar without a fill.
std::optional<double> BossBar::health_share(const Game& game) {
    constexpr int growing_steps = 40;
    const auto* boss = either<o_enemy_parent>(game, Kind::o_enemy_boss_bug, Kind::o_enemy_boss_poison);
    if (ui_boss_hp_timer < growing_steps || boss == nullptr) return std::nullopt;
    ++count_draw_color;
    draw_boss_hp = lerp(draw_boss_hp, boss->hp, 0.15);
    return draw_boss_hp / boss->hp_max;
}

// Needs calling repeatedly: the level's track is raised only once the boss's gain has sunk to 0.1.
void BossBar::return_to_level_music(Game& game) {
    game.audio.set_gain(snd_music_boss, 0, 500);
    if (game.audio.gain(snd_music_boss) <= 0.1) game.audio.set_gain(snd_main, 1, 1000);
}

}  // namespace vk
