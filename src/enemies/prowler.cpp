/*
 * Supplies the steps from which the small walkers' routines are built. prowl() turns into a chase
 * at the sight of the target, charge() into an attack or a wait, and waited() into another attack
 * or a new stroll. They share `timer_xscale`, which waited() clears and prowl() counts up, to
 * decide when turn markers matter again. Lifts and carriers are handled apart, by board() and
 * move_on_platforms().
 */
#include "enemies/prowler.hpp"

#include "art/enemies.hpp"
#include "world/lifts/lift.hpp"

namespace vk {
namespace {

constexpr double attack_radius = 100;
constexpr double eye_height = 100;
constexpr double sight_height = 250;
constexpr double carrier_hop = -30;

}  // namespace

void Prowler::prowl() {
    stroll();
    if (door_ahead()) turn_around();
    // The count has to come first in the condition, as it must advance even while markers are
    // ignored. Cleared by a wait, it reaches 120 on the 120th step of prowling; a fresh creature
    // starts at 120 and heeds markers at once.
    if (++timer_xscale >= marker_blindness && marker_ahead(15)) turn_around();
    if (sees_target()) {
        face_target();
        start_chase();
    }
}

void Prowler::charge() {
    if (target.find(game) == nullptr) return wait_for(60);
    run(move_speed * chase_speed, anim::run);
    tire(30);
    attack_if_in_reach();
}

bool Prowler::waited() {
    timer_xscale = 0;
    if (!rested()) return false;
    state = EnemyState::wander;
    // Tested before `target` goes back to the hero, so a box within reach still earns this bite.
    if (target_in_reach()) {
        h_speed = 0;
        // One that was set on a box has had its fun after the second bite.
        target = Kind::o_player;
        state = EnemyState::attack;
    }
    return true;
}

/// Walls hide nothing from it: only doors and vent grates do.
bool Prowler::sees_target() const {
    const Instance* quarry = target.find(game);
    if (quarry == nullptr || distance_to(*quarry) > aggro_radius) return false;
    // Limits the circle of `aggro_radius` to a band from its feet to 250 above them, which keeps
    // it from noticing a target on another floor.
    if (!target_in(Shape(Rect{x - aggro_radius, y - sight_height, x + aggro_radius, y}))) return false;
    const Shape gaze = Shape::line(ahead(0, eye_height), {quarry->x, quarry->y - 150});
    return game.first_in(gaze, Kind::o_coll_door) == nullptr && game.first_in(gaze, Kind::o_ventilation) == nullptr;
}

bool Prowler::target_in_reach() const {
    return target_in(Shape::line(ahead(30, eye_height), ahead(attack_radius, eye_height)));
}

bool Prowler::door_ahead() const {
    return game.first_in(box_ahead(200, 150), Kind::o_coll_door) != nullptr;
}

void Prowler::move_on_platforms(bool roof_holds) {
    ride({Kind::o_elevator, Kind::o_elevator_large, Kind::o_elevator_huge});
    if (roof_holds) elevator_collision(Kind::o_coll_elevator_event);
    ride({Kind::o_cargo, Kind::o_cargo_large});
    move();
}

void Prowler::board() {
    Walker::board();
    const Lift* small = lift_in_way(Kind::o_elevator);
    const Lift* large = lift_in_way(Kind::o_elevator_large);
    const Lift* huge = lift_in_way(Kind::o_elevator_huge);
    // Later lines overrule earlier ones, so a carrier's hop wins over a lift's. The small lift is
    // boarded at either end of its run, the large one only at the top, and the huge one as the
    // kind decides.
    if (small != nullptr && (small->at_top() || small->at_bottom())) v_speed = lift_hop;
    if (large != nullptr && large->at_top()) v_speed = lift_hop;
    if (huge != nullptr && boards_huge_lift(*huge)) v_speed = lift_hop;
    if (line_meets(Kind::o_cargo, 200, 100) || line_meets(Kind::o_cargo_large, 275, 100)) v_speed = carrier_hop;
}

const Lift* Prowler::lift_in_way(Kind lift) const {
    return lift_ahead(lift) ? dynamic_cast<const Lift*>(game.nearest(position(), lift)) : nullptr;
}

}  // namespace vk
