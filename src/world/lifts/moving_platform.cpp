#include "world/lifts/moving_platform.hpp"

#include <limits>

#include "art/lifts.hpp"
#include "world/lifts/trackwork.hpp"

namespace vk {

void MovingPlatform::read_settings(Settings& settings) {
    settings.read("spd", spd);
    settings.read("line_h", line_h);
}

void MovingPlatform::turn_at_stops(double at, double low_stop, double high_stop) {
    if (at > low_stop && at < high_stop) return;
    dir = at <= low_stop ? 1 : -1;
    move_speed = spd;
}

void o_elevator_move::read_settings(Settings& settings) {
    MovingPlatform::read_settings(settings);
    settings.read("type", type, {{"1", Type::sinking}, {"2", Type::shuttle}});
    settings.read("up_pos", up_pos);
    settings.read("down_pos", down_pos);
}

void o_elevator_move::create() {
    ceiling_ = ceiling_above({x, up_pos + mask.top});
}

void o_elevator_move::step() {
    v_speed = stride(y, up_pos, type == Type::shuttle ? down_pos : std::numeric_limits<double>::infinity());
    Instance* enemy = game.nearest(position(), Kind::o_enemy_parent);
    if (enemy != nullptr) elevator_coll_move(*enemy);
    elevator_coll_move(Kind::o_player);
    elevator_coll_move(Kind::o_player_die);
    y += v_speed;

    if (type == Type::shuttle) {
        turn_at_stops(y, up_pos, down_pos);
    } else {
        yield_to_load(enemy);
    }
    image_speed = moving() ? 1 : 0;
}

void o_elevator_move::yield_to_load(const Instance* enemy) {
    constexpr Rect load_box{-325, -40, 325, 5};
    constexpr double rise_share = 0.25;
    if (hero_inside(load_box) || (enemy != nullptr && load_box.moved(position()).contains(enemy->position()))) {
        dir = 1;
        move_speed = spd;
    } else {
        dir = -1;
        move_speed = y > up_pos ? spd * rise_share : 0;
    }
}

void o_elevator_move::draw(Canvas& canvas) {
    draw_upright(canvas, sp_platform_ver, position(), ceiling_, y);
    canvas.sprite(sp_lift_winch, {x, ceiling_});
    draw_self(canvas);
}

void o_elevator_move_hor::read_settings(Settings& settings) {
    MovingPlatform::read_settings(settings);
    settings.read("left_pos", left_pos);
    settings.read("right_pos", right_pos);
}

void o_elevator_move_hor::step() {
    h_speed = stride(x, left_pos, right_pos);
    for (const Kind riders : {Kind::o_player, Kind::o_box, Kind::o_player_die}) cargo_coll_move(riders);
    x += h_speed;
    turn_at_stops(x, left_pos, right_pos);
    image_speed = moving() ? 0.5 : 0;
}

void o_elevator_move_hor::draw(Canvas& canvas) {
    constexpr double shortest_pole = 400;  // keeps the trolley over the hero's head
    const double deck_top = y + mask.top;
    const double rail = deck_top - std::max(line_h, shortest_pole);
    draw_track(canvas, left_pos + mask.left, right_pos + mask.right, rail);
    draw_upright(canvas, sp_platform_ver, position(), rail, deck_top);
    canvas.sprite(sp_platform_trolley, {x, rail});
    draw_self(canvas);
}

}  // namespace vk
