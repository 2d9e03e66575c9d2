/*
 * Sells upgrades for the firearm in hand, one track per cell. Input picks a track and buys a level
 * on it; drawing shows the firearm, the tracks with their rows of pips, and the panel of the
 * picked track. A track names the firearm's level field through a member pointer, so the same code
 * reads any of them. A purchase sets the track's pulse to 1.5, and drawing eases it back to 1.
 */
#include "interface/screens/upgrade_screen.hpp"

#include "art/interface.hpp"
#include "interface/interface.hpp"
#include "interface/rules/upgrades.hpp"
#include "sounds.hpp"

namespace vk {

void UpgradeScreen::work_on(int firearm_index) {
    // Each track fills one cell, so a tap inside the grid but beyond the last track drops the
    // pick.
    pick_from(track_grid(game), upgrade_tracks.size());
    if (action_requested()) buy(game.weapons.firearms[firearm_index], *pickup_slot);
}

void UpgradeScreen::buy(Firearm& firearm, int track) {
    // Without gear the attempt ends here with an error sound, before the firearm is touched.
    if (game.belongings.gear < 1) {
        game.audio.play(snd_error_sound_2);
        return;
    }
    game.achievements.count(Achievement::gunsmith);
    // A false result means no level was gained, so the sound, the pulse and the HUD effect are
    // left out.
    if (!upgrade_weapon_level_set(firearm, upgrade_tracks.at(track), game.belongings.gear)) return;
    game.audio.play(snd_upgrade);
    pulses.at(track) = 1.5;
    interface.hud.show_nut_spent();
}

void UpgradeScreen::draw_work(Canvas& canvas, int firearm_index) {
    const Firearm& firearm = game.weapons.firearms[firearm_index];
    const Grid grid = track_grid(game).moved(ui_animation_l);
    draw_cells(canvas, grid);
    for (int track = 0; track < grid.size(); ++track) {
        canvas.sprite(sp_ui_track, grid.cell(track).centre(), {.frame = static_cast<double>(track)});
    }
    draw_selection(canvas, grid, pickup_slot);
    upgrade_weapon_level(canvas, firearm_index);
    if (!pickup_slot) return;

    const UpgradeTrack& track = upgrade_tracks.at(*pickup_slot);
    draw_panel(canvas, Text::upgrade_names + *pickup_slot, Text::upgrade_descriptions + *pickup_slot);
    upgrade_weapon_desc(canvas, track, firearm);
}

void UpgradeScreen::upgrade_weapon_level(Canvas& canvas, int firearm_index) {
    draw_firearm(canvas, firearm_index);
    const Firearm& firearm = game.weapons.firearms[firearm_index];
    const Grid grid = track_grid(game).moved(ui_animation_l);
    for (int track = 0; track < grid.size(); ++track) {
        // The loop runs over the grid's cells but indexes pulses and upgrade_tracks with at, so a
        // grid with more cells than tracks would throw here.
        pulses.at(track) = lerp(pulses.at(track), 1, 0.1);
        draw_pips(canvas, grid.cell(track), firearm.*upgrade_tracks.at(track).level, pulses.at(track));
    }
}

void UpgradeScreen::upgrade_weapon_desc(Canvas& canvas, const UpgradeTrack& track, const Firearm& firearm) const {
    // At the top level there is nothing left to buy, so the button, the promise and the price all
    // go; the title and description drawn before stay.
    if (firearm.*track.level >= max_upgrade_level) return;
    draw_button(canvas, action, Text::upgrade);
    draw_next_level(canvas, track.gain);
    draw_cost(canvas, sp_ui_screw);
}

void UpgradeScreen::draw_pips(Canvas& canvas, const Rect& cell, int level, double pulse) {
    const double y = cell.centre().y;
    // The first pip stands 90 to the right of the cell and the others follow at steps of 50: 90,
    // 140, 190.
    const auto pip_x = [&](int pip) { return cell.right + 90 + 50 * pip; };
    for (int pip = 0; pip < max_upgrade_level; ++pip) {
        // The first link starts at the cell's edge, and each later one at the pip before it. Links
        // are drawn in a loop of their own, ahead of the pips, so that the pips cover their ends.
        const Rect link{pip == 0 ? cell.right : pip_x(pip - 1), y - 9, pip_x(pip), y + 9};
        canvas.stretched(sp_ui_skill_line, link, {.frame = level >= pip ? 0.0 : 1.0, .alpha = plate_alpha});
    }
    for (int pip = 0; pip < max_upgrade_level; ++pip) {
        // At level 2, pips 0 and 1 are drawn as bought and stretched in height by the pulse, while
        // the rest show frame 1 at rest.
        canvas.sprite(sp_ui_check_upgrade, {pip_x(pip), y}, level > pip ? Look{.yscale = pulse} : Look{.frame = 1});
    }
}

}  // namespace vk
