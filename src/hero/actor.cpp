/*
 * Moves an actor by its speeds, stopping it at solids and setting it down on platforms that hold
 * only from above. Sideways motion is applied before vertical motion is tested, and a blocked
 * speed is zeroed, so adding it to the position afterwards adds nothing. Platforms are handled
 * apart: a fall is caught first, then the feet are checked for support.
 */
#include "hero/actor.hpp"

namespace vk {
namespace {

constexpr Vec2 one_down{0, 1};

bool stick_pushed_down(const Controls& controls) {
    const Vec2 stick = controls.move_stick();
    const double direction = direction_of(stick);
    // Past 0.4 of the stick's radius, and within 20 degrees of straight down at 270.
    return length(stick) > Controls::JOYSTICK_VORNZONE + 0.2 && direction > 250 && direction < 290;
}

}  // namespace

bool Actor::collision(Kind solid) {
    bool blocked = stop_sideways_at(solid);
    // These stop the actor but leave the result alone, which reports `solid` on either axis and a
    // door only vertically.
    for (const Kind other : {Kind::o_box, Kind::o_coll_door, Kind::o_coll_ventelation, Kind::o_coll_elevator_event}) {
        stop_sideways_at(other);
    }
    x += h_speed;

    // Read before the stops below, which zero `v_speed`.
    const bool falling = v_speed > 0;
    for (const Kind ground : {solid, Kind::o_box, Kind::o_coll_door}) {
        if (!stop_vertically_at(ground)) continue;
        if (falling) refill_jumps();
        blocked |= ground == solid || ground == Kind::o_coll_door;
    }
    stop_vertically_at(Kind::o_coll_elevator_event);
    y += v_speed;
    return blocked;
}

bool Actor::collision_other(Kind solid) {
    const bool hit_wall = stop_sideways_at(solid);
    x += h_speed;

    const bool falling = v_speed > 0;
    const bool hit_floor = stop_vertically_at(solid);
    if (hit_floor && falling) jump_current = game.stats.jump_amount;
    y += v_speed;
    return hit_wall || hit_floor;
}

bool Actor::elevator_collision(Kind platform) {
    catch_fall_on(platform);
    const Instance* underfoot = platform_underfoot(platform);
    return underfoot != nullptr && rests_on(*underfoot);
}

bool Actor::oneway_collision(Kind platform) {
    constexpr double drop = 4;  // puts the feet inside the platform, which then neither catches nor holds them

    // Taken before the drop, so the step that begins a drop still reports standing.
    const bool standing = elevator_collision(platform);
    // With solid ground just below, the drop would push the feet into it.
    if (platform_underfoot(platform) != nullptr && !overlaps(Kind::o_coll, one_down)) {
        if (stick_pushed_down(game.controls)) y += drop;
        if (game.input.held(Key::S)) y += drop;
    }
    return standing;
}

bool Actor::ride(std::initializer_list<Kind> platforms) {
    bool standing = false;
    // `|=` does not short-circuit, so each platform kind gets its chance to catch the fall.
    for (const Kind platform : platforms) standing |= elevator_collision(platform);
    return standing;
}

bool Actor::stop_sideways_at(Kind solid) {
    return stop_at(solid, h_speed, {1, 0});
}

bool Actor::stop_vertically_at(Kind solid) {
    return stop_at(solid, v_speed, one_down);
}

bool Actor::stop_at(Kind solid, double& speed, Vec2 axis) {
    if (!overlaps(solid, axis * speed)) return false;
    // Creeps up to the solid a pixel at a time: with a speed of 7 and 3 free pixels, it moves 3
    // and stops.
    const Vec2 pixel = axis * sign(speed);
    for (int moved = 0; moved < std::abs(speed) && !overlaps(solid, pixel); ++moved) move_by(pixel);
    speed = 0;
    return true;
}

void Actor::catch_fall_on(Kind platform) {
    // Only a fall is caught, so a jump passes up through the platform.
    if (v_speed <= 0) return;
    for (const Instance* below : all_meeting(platform, {0, v_speed})) {
        if (overlaps(*below)) continue;  // the head may be in one platform while the feet come down on the next

        for (int moved = 0; moved < v_speed && !overlaps(*below, one_down); ++moved) y += 1;
        refill_jumps();
        v_speed = 0;
        return;
    }
}

Instance* Actor::platform_underfoot(Kind platform) const {
    constexpr double tolerance = 5;
    if (!game.exists(platform)) return nullptr;
    const Rect body = bbox();
    return game.collision_rectangle({body.left, body.bottom, body.right, body.bottom + tolerance}, platform);
}

bool Actor::rests_on(const Instance& platform) const {
    const Rect body = bbox();
    // The lowest pixel row of the body must be clear of the platform; feet that have sunk into it
    // are not held.
    return !platform.bbox().overlaps({body.left, body.bottom - 1, body.right, body.bottom});
}

void Actor::refill_jumps() {
    jump_current = game.exists(Kind::o_bot) ? 1 : game.stats.jump_amount;
}

}  // namespace vk
