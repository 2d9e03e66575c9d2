/*
 * Moves platforms that need no call: one kind sinks under a load or shuttles vertically, the other
 * shuttles sideways. Each step takes a move from stride(), applies it, and then picks the
 * direction and speed that the next step will use. Vertical riders are shifted before the
 * platform; sideways, corpses go before it and the rest in end_step(), which still reads this
 * step's h_speed.
 */
#include "world/lifts/moving_platform.hpp"

#include <limits>

#include "art/lifts.hpp"
#include "world/lifts/trackwork.hpp"

namespace vk {
namespace {

constexpr double shortest_pole = 400;  // keeps what it hangs from over the hero's head

}  // namespace

void MovingPlatform::read_settings(Settings& settings) {
    settings.read("spd", spd);
    settings.read("line_h", line_h);
}

void MovingPlatform::turn_at_stops(double at, double low_stop, double high_stop) {
    // With stops at 100 and 300, a platform at 200 keeps its course, 100 or less sends it towards
    // 300, and 300 or more sends it back.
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
    constexpr double foot_of_pole = 115;
    ceiling_ = ceiling_above({x, up_pos + mask.top});
    // A pole that falls short of the ceiling has its winch let down to it on cables.
    const double lowest = up_pos + mask.top - shortest_pole;
    // With y 1000, line_h 500, up_pos 900 and mask.top -20, the pole's head would be at 615, but
    // the minimum pole raises it to 480. A ceiling lower than that wins.
    winch_y_ = line_h > 0 ? std::max(ceiling_, std::min(y + foot_of_pole - line_h, lowest)) : ceiling_;
}

void o_elevator_move::step() {
    // With no bottom stop, infinity keeps stride() from ever cutting a downward move short.
    v_speed = stride(y, up_pos, type == Type::shuttle ? down_pos : std::numeric_limits<double>::infinity());
    // Only the nearest enemy is taken along, and the same one is weighed in yield_to_load() after
    // the move.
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
        // With spd 4 it sinks by 4 a step and climbs back by 1. At up_pos the speed becomes 0, so
        // moving() turns false.
        move_speed = y > up_pos ? spd * rise_share : 0;
    }
}

void o_elevator_move::draw(Canvas& canvas) {
    constexpr double winch_shoulder = 80;
    if (winch_y_ > ceiling_) {
        for (const double side : {-winch_shoulder, winch_shoulder}) {
            draw_upright(canvas, sp_rope, {x + side, winch_y_}, ceiling_, winch_y_);
        }
    }
    draw_upright(canvas, sp_platform_ver, position(), winch_y_, y);
    canvas.sprite(sp_lift_winch, {x, winch_y_});
    draw_self(canvas);
}

void o_elevator_move_hor::read_settings(Settings& settings) {
    MovingPlatform::read_settings(settings);
    settings.read("left_pos", left_pos);
    settings.read("right_pos", right_pos);
}

void o_elevator_move_hor::step() {
    constexpr Rect corpse_zone{-200, -220, 200, -116};
    h_speed = stride(x, left_pos, right_pos);
    const Instance* corpse = game.first(Kind::o_player_die);
    // The first corpse found decides whether corpses ride at all; cargo_coll_move() then tests
    // each for contact, which needs the deck still in its old place.
    if (corpse != nullptr && feet_within(*corpse, corpse_zone)) cargo_coll_move(Kind::o_player_die);
    x += h_speed;
    turn_at_stops(x, left_pos, right_pos);
    image_speed = moving() ? 0.5 : 0;
}

void o_elevator_move_hor::end_step() {
    static constexpr Freight freight{.hero_zone = {-380, -200, 380, 0}, .box_zone = Rect{-350, -320, 350, -116}};
    carry_on_top(freight);
}

void o_elevator_move_hor::draw(Canvas& canvas) {
    const double deck_top = y + mask.top;
    // The rail hangs at least 400 above the deck: a line_h of 250 gives 400, one of 600 gives 600.
    const double rail = deck_top - std::max(line_h, shortest_pole);
    draw_track(canvas, left_pos + mask.left, right_pos + mask.right, rail);
    draw_upright(canvas, sp_platform_ver, position(), rail, deck_top);
    canvas.sprite(sp_platform_trolley, {x, rail});
    draw_self(canvas);
}

}  // namespace vk
