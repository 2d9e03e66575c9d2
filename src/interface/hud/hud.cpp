/*
 * Draws the hero's state from game.stats, game.belongings and the firearm in hand; the HUD itself
 * keeps its animation values and the number of plates shown. The show_ methods kick a value away
 * from rest and each draw eases it back, so the animations advance by draws and stand still while
 * the HUD is not drawn. Hearts and plates share one row of icons. The experience bar is drawn
 * before the purse, which hangs from the bar's right end and reuses the swell just eased there.
 */
#include "interface/hud/hud.hpp"

#include "art/interface.hpp"
#include "interface/bar.hpp"
#include "interface/lettering.hpp"
#include "interface/notification.hpp"

namespace vk {
namespace {

/// The frames of `sp_ui_hp`.
enum Icon { full_heart, empty_heart, breaking_heart, plate, lost_plate, breaking_plate };

constexpr Vec2 experience_bar{410, 158};  ///< Its left end.
constexpr double bar_edge = 6;            ///< What the frame covers of the fill.

void draw_icon(Canvas& canvas, int place, Icon icon, double stretch = 1) {
    canvas.sprite(sp_ui_hp, {420.0 + 35 * place, 72}, {.frame = static_cast<double>(icon), .yscale = stretch});
}

}  // namespace

// Called after the icons are drawn, so a fresh loss of 20 shows the breaking frame for exactly 20
// draws. The stretch closes a twentieth of its gap to 1 each time: 1.5, 1.475, and so on.
void Hud::Loss::settle() {
    stretch = lerp(stretch, 1, 0.05);
    breaking = std::max(breaking - 1, 0);
}

void Hud::draw(Canvas& canvas) {
    draw_hearts(canvas);
    draw_plates(canvas);
    // QuickBar writes swap_selected_slot while it is drawn, which o_interface::draw_gui does after
    // the HUD, so a value written there shows here in the next draw. The is_firearm test guards
    // the index below.
    if (const Item held = game.belongings.swap_selected_slot; is_firearm(held)) {
        const Firearm& firearm = game.weapons.firearms[firearm_index(held)];
        const int reserve = game.belongings.bullets;
        if (held == Item::shotgun) {
            draw_bullets_gun_1(canvas, firearm.magazine, firearm.magazine_size, reserve, sp_ui_bullet);
        } else {
            draw_bullets(canvas, firearm.magazine, firearm.magazine_size, reserve, sp_ui_bullet);
        }
    }
    const double bar_width = canvas.atlas()[sp_ui_xp_bg].width();
    draw_experience(canvas, bar_width);
    draw_purse(canvas, bar_width);
}

void Hud::draw_hearts(Canvas& canvas) {
    const HeroStats& stats = game.stats;
    for (int i = 0; i < stats.hp_max; ++i) {
        // With hp 3, damage_hp_fx 2 and hp_max 6, hearts 0 to 2 are full, 3 and 4 break, and 5
        // stands empty.
        if (i < stats.hp) {
            draw_icon(canvas, i, full_heart);
        } else if (i < stats.hp + stats.damage_hp_fx) {
            draw_icon(canvas, i, health_loss.breaking > 0 ? breaking_heart : empty_heart, health_loss.stretch);
        } else {
            draw_icon(canvas, i, empty_heart);
        }
    }
    health_loss.settle();
}

void Hud::draw_plates(Canvas& canvas) {
    const int armor = game.stats.armor;
    // The maximum only rises here, which keeps lost plates on show; show_armor_gained is what
    // brings it down to the present armour.
    armor_max = std::max(armor_max, armor);
    draw_armor = lerp(draw_armor, 1, 0.3);
    for (int i = 0; i < armor_max; ++i) {
        // Plates follow the last heart: with hp_max 5, the first plate takes place 5.
        const int place = game.stats.hp_max + i;
        if (i < armor) {
            // Only the last whole plate grows in, from the 0 that show_armor_gained sets.
            draw_icon(canvas, place, plate, i == armor - 1 ? draw_armor : 1);
        } else if (i == armor) {
            draw_icon(canvas, place, armor_loss.breaking > 0 ? breaking_plate : lost_plate, armor_loss.stretch);
        } else {
            draw_icon(canvas, place, lost_plate);
        }
    }
    armor_loss.settle();
}

void Hud::draw_bullets(Canvas& canvas, int loaded, int capacity, int reserve, SpriteId icon) {
    draw_ammunition(canvas, loaded, capacity, reserve, icon, 1);
}

void Hud::draw_bullets_gun_1(Canvas& canvas, int loaded, int capacity, int reserve, SpriteId icon) {
    draw_ammunition(canvas, loaded, capacity, reserve, icon, 3);  // the shotgun fires three at once
}

void Hud::draw_ammunition(Canvas& canvas, int loaded, int capacity, int reserve, SpriteId icon, int spent_a_shot) {
    draw_bullet_fx = lerp(draw_bullet_fx, 1, 0.1);
    draw_bullet = lerp(draw_bullet, 1, 0.1);
    for (int i = 0; i < capacity; ++i) {
        const bool spent = i >= loaded;
        // With 3 loaded and 3 spent a shot, places 3, 4 and 5 stretch together.
        const bool just_spent = spent && i < loaded + spent_a_shot;
        canvas.sprite(icon, {145.0 + 33 * i, 235},
                      {.frame = spent ? 1.0 : 0.0, .yscale = just_spent ? draw_bullet : 1});
    }
    draw_number(canvas, {105, 235}, HAlign::right, reserve, {.scale = draw_bullet_fx, .colour = colour::light_grey});
}

void Hud::draw_experience(Canvas& canvas, double width) {
    draw_exp_fx = lerp(draw_exp_fx, 1, 0.05);
    draw_exp_buff_fx = lerp(draw_exp_buff_fx, 0, 0.05);
    canvas.sprite(sp_ui_xp_bg, experience_bar, {.yscale = draw_exp_fx});

    // The fill chases the real value by 0.3 of the gap in each draw, and runs back when experience
    // falls.
    draw_exp = lerp(draw_exp, game.stats.experience, 0.3);
    const double share = std::clamp(draw_exp / game.stats.max_experience, 0.0, 1.0);
    // Half the height of the fill. The buff lets it bulge by up to 4 pixels after a level is
    // gained.
    const double reach = canvas.atlas()[sp_ui_xp_bg].height() / 2 - bar_edge + draw_exp_buff_fx;
    const double left = experience_bar.x + bar_edge;
    fill_bar(canvas, {left, experience_bar.y - reach, left + (width - 2 * bar_edge) * share, experience_bar.y + reach},
             colour::experience);
    // The frame goes on last, to cover the edges of the fill.
    canvas.sprite(sp_ui_xp_frame, experience_bar, {.yscale = draw_exp_fx});
}

void Hud::draw_purse(Canvas& canvas, double bar_width) {
    const auto draw_tally = [&](double dx, SpriteId icon, double icon_scale, int count, double count_scale) {
        const Vec2 at = experience_bar + Vec2{bar_width + dx, 0};
        canvas.sprite(icon, at, {.scale = icon_scale});
        draw_number(canvas, at + Vec2{45, 0}, HAlign::left, count,
                    {.scale = count_scale, .colour = colour::light_grey});
    };
    draw_level_fx = lerp(draw_level_fx, 1, 0.1);
    draw_gear_fx = lerp(draw_gear_fx, 1, 0.05);
    draw_gear_number_fx = lerp(draw_gear_number_fx, 1, 0.1);
    draw_tally(50, sp_ui_levelup, 0.8 * draw_exp_fx, game.stats.exp_point, draw_level_fx);
    draw_tally(200, sp_ui_screw, draw_gear_fx, game.belongings.gear, draw_gear_number_fx);
}

}  // namespace vk
