/*
 * Finds the gates around a place, works out the lane that each one sweeps, and tells whether one
 * is firing.
 */
#include "walkthrough/gates.hpp"

#include "enemies/wall_turret.hpp"

namespace vk {
namespace {

Rect lane_of(const Game& game, const Instance& gate) {
    if (!gate.is(Kind::o_turret_wall)) return gate.bbox();
    const Vec2 stride = polar(100 * gate.image_xscale, gate.image_angle);
    // The lane runs on in strides of 100 until it meets a wall, so a turret has to face one for
    // this to end.
    Vec2 end = gate.position() + stride;
    while (game.collision_point(end, Kind::o_coll) == nullptr) end += stride;
    return Rect::between(gate.position(), end).grown(30);
}

}  // namespace

std::vector<Gate> gates_near(const Game& game, Vec2 place) {
    std::vector<Gate> gates;
    for (const Kind kind : gate_kinds) {
        game.each(kind, [&](const Instance& gate) {
            if (distance(place, gate.position()) < 3000) gates.push_back({&gate, lane_of(game, gate)});
        });
    }
    return gates;
}

bool is_firing(const Instance& gate) {
    if (!gate.is(Kind::o_turret_wall)) return gate.visible;
    const auto& turret = static_cast<const o_turret_wall&>(gate);
    const Instance* bullet = turret.game.collision_rectangle(lane_of(turret.game, turret), Kind::o_bullet_turret_wall);
    // The shot outlasts the state: a bullet still in the lane keeps the turret firing.
    return turret.state == o_turret_wall::State::shot || bullet != nullptr;
}

}  // namespace vk
