/*
 * Moves a legged body by setting speeds: `live` adds gravity and decides on jumps, `propel` sets
 * the horizontal speed, and `stroll` and `run` choose pace and animation. Probes such as
 * `line_meets` look along the facing direction, so turning round changes what they find.
 */
#include "enemies/walker.hpp"

#include "art/enemies.hpp"

namespace vk {
namespace {

constexpr double grv = 3;
constexpr double wall_jump = -40;

}  // namespace

void Walker::create() {
    o_enemy_parent::create();
    skeleton.set_mix(anim::idle, anim::run, gait_mix);
    skeleton.set_mix(anim::run, anim::idle, gait_mix);
}

void Walker::propel(double pace) {
    // A pending push replaces the walking pace for this call instead of adding to it.
    const std::optional<Vec2> push = take_push();
    h_speed = push ? push->x : pace * image_xscale;
}

void Walker::live() {
    v_speed += grv;
    board();
    const bool blocked = state == EnemyState::chase && line_meets(Kind::o_coll, 250, 100);
    // Set after gravity and `board`, so it overrides both. Needing ground underfoot stops a second
    // jump in mid-air; from -40, gravity of 3 turns the rise into a fall on the fourteenth step.
    if (blocked && (stands_on(Kind::o_coll) || stands_on(Kind::o_coll_door))) v_speed = wall_jump;
}

void Walker::board() {
    if (lift_ahead(Kind::o_elevator) && stands_on(Kind::o_coll)) v_speed = lift_hop;
}

void Walker::stroll() {
    go(move_speed);
    if (pausing()) {
        // Cleared after `go`, so that no walking speed from it is left during the pause.
        h_speed = 0;
        one_time_sound_chase = false;
        skeleton.play(anim::idle);
        if (pause_ends()) choose_way();
    } else {
        skeleton.play(anim::run);
        ++time_passed;
        face(h_speed);
    }
}

void Walker::choose_way() {
    if (random_chance(game, 50)) turn_around();
}

void Walker::run(double pace, AnimationId gait) {
    go(pace, chase_speed / 1.25);
    skeleton.play(gait);
}

void Walker::face_target() {
    if (const Instance* quarry = target.find(game)) face(quarry->x < x ? -1 : 1);
}

bool Walker::line_meets(Kind kind, double distance, double height) const {
    return game.collision_line(ahead(0, height), ahead(distance, height), kind) != nullptr;
}

bool Walker::marker_ahead(double height) const {
    const Instance* marker = game.collision_line(ahead(0, height), ahead(160, height), Kind::o_coll_move_boss2);
    // Pushed into a marker, it would meet it both ways and spin on the spot.
    return marker != nullptr && (marker->bbox().centre().x - x) * facing() > 0;
}

Shape Walker::box_ahead(double distance, double height) const {
    return Shape(Rect::between(position(), ahead(distance, height)));
}

bool Walker::lift_ahead(Kind lift) const {
    return line_meets(lift, 150, 50);
}

}  // namespace vk
