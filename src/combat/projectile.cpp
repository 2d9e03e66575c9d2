/*
 * Moves a projectile along x and then along y, so that `hit_wall` learns which side the wall is
 * on. Each subclass decides there whether the flight ends or bounces.
 */
#include "combat/projectile.hpp"

#include <algorithm>

namespace vk {

void Projectile::launch(double heading, double pace) {
    const Vec2 flight = polar(pace, heading);
    h_speed = flight.x;
    v_speed = flight.y;
    face_flight();
}

void Projectile::face_flight() {
    image_angle = Light_Rotation = direction_of({h_speed, v_speed});
}

void Projectile::fly() {
    move_light(position());
    if (blocked({h_speed, 0})) hit_wall(h_speed > 0 ? 180 : 360);
    // After a bounce the speed is already reversed, so this moves away from the wall.
    x += h_speed;
    if (feels_walls() && blocked({0, v_speed})) hit_wall(v_speed > 0 ? 90 : 270);
    y += v_speed;
}

bool Projectile::blocked(Vec2 move) const {
    return overlaps(Kind::o_coll, move) || overlaps(Kind::o_coll_door, move) ||
           overlaps(Kind::o_coll_elevator_event, move);
}

// An `away` of 180 or 360 reverses `h_speed`, 90 or 270 `v_speed`, which relies on `polar` giving
// exactly 0 there.
void Projectile::bounce(double away, double kept) {
    (polar(1, away).x != 0 ? h_speed : v_speed) *= -kept;
    face_flight();
}

bool Projectile::first_hit_on(Instance& victim) {
    if (std::ranges::count(hit_bullet, Handle(victim)) > 0) return false;
    hit_bullet.emplace_back(victim);
    return true;
}

}  // namespace vk
