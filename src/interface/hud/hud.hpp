#pragma once

#include "frame/game.hpp"

namespace vk {

/// Hearts, armour, ammunition, experience, skill points and nuts. Each swells when it changes and then settles.
class Hud {
public:
    explicit Hud(const Game& game) : game(game) {}

    void draw(Canvas& canvas);

    void show_health_lost() { health_loss = Loss::fresh(); }
    void show_armor_lost() { armor_loss = Loss::fresh(); }
    void show_armor_gained() { armor_max = game.stats.armor, draw_armor = 0; }
    void show_shot_fired() { draw_bullet = 2; }
    void show_reserve_changed() { draw_bullet_fx = 2; }
    void show_level_gained() { draw_exp_fx = 1.2, draw_exp_buff_fx = 4, draw_level_fx = 2; }
    void show_skill_point_spent() { draw_level_fx = 2; }
    void show_nut_gained() { draw_gear_fx = 1.2, draw_gear_number_fx = 2; }
    void show_nut_spent() { draw_gear_number_fx = 2; }

    int armor_max = 0;  ///< Plates shown: the lost ones stay until armour is next put on.

private:
    /// Hearts or a plate that have just gone: they stretch and crack, and then stand empty.
    struct Loss {
        double stretch = 1;
        int breaking = 0;  ///< Steps left.

        static Loss fresh() { return {1.5, 20}; }
        void settle();
    };

    void draw_hearts(Canvas& canvas);
    void draw_plates(Canvas& canvas);
    /// The magazine of the firearm in hand, a round at a time, and the rounds in reserve.
    void draw_bullets(Canvas& canvas, int loaded, int capacity, int reserve, SpriteId icon);
    /// The same for the shotgun, whose every shot empties three places.
    void draw_bullets_gun_1(Canvas& canvas, int loaded, int capacity, int reserve, SpriteId icon);
    void draw_ammunition(Canvas& canvas, int loaded, int capacity, int reserve, SpriteId icon, int spent_a_shot);
    void draw_experience(Canvas& canvas, double width);
    void draw_purse(Canvas& canvas, double bar_width);

    const Game& game;
    Loss health_loss;
    Loss armor_loss;
    double draw_armor = 1;
    double draw_bullet = 1;
    double draw_bullet_fx = 1;
    double draw_exp = 0;
    double draw_exp_fx = 1;
    double draw_exp_buff_fx = 0;
    double draw_level_fx = 1;
    double draw_gear_fx = 1;
    double draw_gear_number_fx = 1;
};

}  // namespace vk
