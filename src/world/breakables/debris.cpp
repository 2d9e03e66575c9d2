/*
 * Moves a broken piece under gravity, one axis at a time, stopping close against what blocks it.
 * Landings drive the rest: early ones bounce, later ones are counted until the piece fades and
 * destroys itself.
 */
#include "world/breakables/debris.hpp"

namespace vk {

void o_break_parts::create() {
    v_speed = game.random.whole(-25, -20);
    h_speed = game.random.whole(-10, 10);
}

void o_break_parts::step() {
    constexpr double grv = 1.5;
    v_speed += grv;
    slide(h_speed, {1, 0});
    image_angle -= 1.5 * h_speed;
    if (slide(v_speed, {0, 1})) land();
    if (image_alpha <= 0) destroy();
}

// Only its middle counts, so its tumbling never wedges it.
bool o_break_parts::blocked(Vec2 move) const {
    const Rect core = Rect::centred(position() + move, {24, 24});
    return game.collision_rectangle(core, Kind::o_coll) != nullptr ||
           game.collision_rectangle(core, Kind::o_coll_oneway) != nullptr;
}

bool o_break_parts::slide(double& speed, Vec2 axis) {
    if (!blocked(axis * speed)) {
        move_by(axis * speed);
        return false;
    }
    // Goes up to the obstacle pixel by pixel: at speed 20 with 7 free pixels it moves 7.
    const Vec2 pixel = axis * sign(speed);
    for (int moved = 0; moved < std::abs(speed) && !blocked(pixel); ++moved) move_by(pixel);
    speed = 0;
    return true;
}

void o_break_parts::land() {
    if (!check) {
        if (alarm[0] == 0) alarm[0] = 5;
        v_speed = game.random.whole(-15, -10);
        return;
    }
    h_speed = 0;
    // Gravity presses a resting piece down again, so this counts steps on the ground: about 60 of
    // them, then some ten more to fade.
    if (++timer_alpha >= seconds(1)) image_alpha -= 0.1;
}

o_break_parts& throw_debris(Game& game, SpriteId picture, Vec2 from) {
    auto& piece = game.create<o_break_parts>(from);
    piece.set_sprite(picture);
    return piece;
}

}  // namespace vk
