/*
 * Sets `game.view` each step: the camera eases towards its target, is held inside the room, is
 * jolted by two shakes, and then the view is laid around it by `framing_`. The shakes come after
 * the hold, so they can carry the view past the room's edge. The free functions only change camera
 * fields, which `step` acts on; `o_background` shifts the layers from the finished view.
 */
#include "frame/camera.hpp"

#include "frame/screen.hpp"

namespace vk {
namespace {

/// In a room smaller than the view, the middle.
double keep_between(double value, double low, double high) {
    return low <= high ? std::clamp(value, low, high) : (low + high) / 2;
}

}  // namespace

void Shake::request(double magnitude, double length) {
    if (magnitude > shake_remain) *this = {magnitude, magnitude, length};
}

double Shake::spend() {
    const double strength = shake_remain;
    // Magnitude 10 with length 20 falls by 1 a step and is gone after ten. The test avoids
    // dividing by the zero length of a shake never requested.
    if (shake_lenght > 0) shake_remain = std::max(0.0, shake_remain - 2 * shake_magnitude / shake_lenght);
    return strength;
}

void o_camera::create() {
    zoom_level = (game.room() == Room::rm_intro ? 1 : 1.5) * res_multiplier;
    if (game.room_info().is_play_room()) {
        framing_ = {0.5, 0.75};  // low, to show more of what is overhead
    } else {
        target = Kind::o_camera_anchor;
        framing_ = {game.room() == Room::rm_skins ? 0.7 : 0.5, 0.55};
    }
    // Jumps straight there, so a room does not open with the camera gliding in.
    if (const Instance* followed = target.find(game)) move_to(followed->position());
}

void o_camera::step() {
    constexpr double lerp_speed = 0.1;

    if (const Instance* followed = target.find(game)) move_to(lerp(position(), followed->position(), lerp_speed));
    stay_inside_room();

    move_by(shake_bullet_push * -shake_bullet.spend());
    if (const double strength = shake.spend(); strength > 0) {
        move_by({game.random.real(-strength, strength), game.random.real(-strength, strength)});
    }

    const Vec2 size = game.view_size * zoom_level;
    game.view = Rect::sized({x - size.x * framing_.x, y - size.y * framing_.y}, size);
}

void o_camera::stay_inside_room() {
    // This is still the view of the step before, since `step` assigns the new one last.
    const Vec2 view = game.view.size();
    const Vec2 room = game.room_size();
    x = keep_between(x, view.x / 2, room.x - view.x / 2);
    y = keep_between(y, view.y * framing_.y, room.y - view.y * (1 - framing_.y));
}

// After the camera has stepped, whichever of the two the room placed first.
void o_background::end_step() {
    const Vec2 view = game.view.corner();
    game.layer(layer::FG).offset.x = -0.1 * view.x;
    game.layer(layer::FG_Y).offset.y = -0.1 * view.y;
    // A positive share makes a layer trail along with the view, so it seems farther away: at 0.25
    // it crosses the screen at three quarters of the normal rate.
    game.layer(layer::Background_1).offset.x = 0.1 * view.x - 900;
    game.layer(layer::Background_2).offset.x = 0.15 * view.x;
    game.layer(layer::Background_3).offset.x = 0.2 * view.x;
    game.layer(layer::Background_4).offset.x = 0.25 * view.x;
}

void screenshake(Game& game, double magnitude, double length) {
    game.each<o_camera>([&](o_camera& camera) { camera.shake.request(magnitude, length); });
}

void screenshake_bullet(Game& game, double magnitude, double length) {
    game.each<o_camera>([&](o_camera& camera) { camera.shake_bullet.request(magnitude, length); });
}

void point_camera_at(Game& game, const Target& target) {
    game.each<o_camera>([&](o_camera& camera) { camera.target = target; });
}

}  // namespace vk
