/*
 * Plans a way through the room by trying out moves on a simplified copy of it. The constructor
 * turns the colliders into typed rectangles once, so a `Terrain` is out of date when a door or
 * platform changes. `try_move` plays one move step by step, using `slide` for the sideways part
 * and `fall` for the vertical, and gives the landing. `find_path` runs an A* search over those
 * landings, with time in steps as the cost.
 */
#include "walkthrough/terrain.hpp"

#include <algorithm>
#include <queue>
#include <unordered_set>

#include "hero/walker.hpp"
#include "world/doors/sliding_door.hpp"

namespace vk {
namespace {

constexpr int longest_move = 240;  // steps
constexpr double stride = 70;

/// A door that is shut now but opens to whoever walks up to it.
bool opens_by_itself(const Game& game, const Instance& collider) {
    const auto doors = {Kind::o_door, Kind::o_door_half};
    return std::ranges::any_of(doors, [&](Kind kind) {
        const auto* door = static_cast<const SlidingDoor*>(game.nearest(collider.position(), kind));
        // The door has to be close to this collider, unlocked and not worked by a button.
        return door != nullptr && door->distance_to(collider) < 50 && !door->door_lock && !door->door_button;
    });
}

std::vector<Move> moves_from(Vec2 feet, Vec2 goal) {
    // Offers candidates without checking them; `try_move` weeds out those that fail. The delayed
    // jumps go straight up for 10 or 22 steps before turning aside, which can clear an edge that a
    // slanted jump would hit.
    std::vector<Move> moves{{Move::jump, feet.x}, {Move::drop, feet.x}};
    for (const int side : {-1, 1}) {
        for (const double far : {stride, 200.0, 450.0, 900.0}) moves.push_back({Move::walk, feet.x + side * far});
        for (const double far : {140.0, 280.0, 420.0, 560.0, 900.0}) moves.push_back({Move::jump, feet.x + side * far});
        for (const int delay : {10, 22}) moves.push_back({Move::jump, feet.x + side * 240, delay});
    }
    // The fixed distances would seldom end exactly at the goal, so within 500 its own x is tried
    // too.
    if (std::abs(goal.x - feet.x) < 500) moves.insert(moves.begin(), {{Move::walk, goal.x}, {Move::jump, goal.x}});
    return moves;
}

std::int64_t cell_of(Vec2 feet) {
    // Landings within about 35 pixels across and 4 down count as the same place. At x 70 and y 400
    // the number is 2 * 100000 + 100 = 200100; the large factor keeps columns apart.
    return std::llround(feet.x / (stride / 2)) * 100'000 + std::llround(feet.y / 4);
}

}  // namespace

int steer(double x, double to_x, double pace) {
    // Within half a step's travel the hero stops, since another step would overshoot and he would
    // turn back and forth. With a pace of 8, that is 4 pixels.
    return std::abs(to_x - x) > pace / 2 ? sign(to_x - x) : 0;
}

const Instance* footing(const o_player& hero) {
    constexpr double gravity_of_one_step = 2;
    // A standing hero may still carry one step's gravity, so 0 to 2 counts as standing. Rising or
    // falling faster does not.
    if (hero.v_speed < 0 || hero.v_speed > gravity_of_one_step) return nullptr;

    const auto under = [&](Kind kind) -> const Instance* {
        // A sinking platform runs a little ahead of its rider.
        for (const Instance* ground : hero.all_meeting(kind, {0, kind == Kind::o_elevator_move ? 16.0 : 5.0})) {
            // y grows downward, so the top must be at the feet or lower. This rules out walls that
            // the hero merely touches from the side.
            if (ground->bbox().top >= hero.y - 1) return ground;
        }
        return nullptr;
    };
    // Fixed ground comes before moving platforms, so a hero who touches both counts as standing on
    // the fixed one.
    for (const Kind kind :
         {Kind::o_coll, Kind::o_coll_oneway, Kind::o_box, Kind::o_coll_door, Kind::o_coll_elevator_event}) {
        if (const Instance* ground = under(kind)) return ground;
    }
    for (const Kind kind : moving_platform_kinds) {
        if (const Instance* ground = under(kind)) return ground;
    }
    return nullptr;
}

Terrain::Terrain(const Hands& hands)
    : mask_(hands.hero().mask),
      pace_(hands.game.stats.move_speed),
      jump_speed_(hands.game.stats.jump_speed),
      belt_speed_(belt_speed(hands.game.room())) {
    const Game& game = hands.game;
    for (const Kind kind : {Kind::o_coll, Kind::o_box, Kind::o_coll_ventelation, Kind::o_coll_elevator_event}) {
        add_all(game, kind, Patch::solid);
    }
    game.each(Kind::o_coll_door, [&](const Instance& collider) {
        // A door that opens by itself is left out, so that paths may lead through it.
        if (!opens_by_itself(game, collider)) patches_.push_back({collider.bbox(), Patch::solid});
    });
    for (const Kind kind : moving_platform_kinds) {
        game.each(kind, [&](const Instance& platform) {
            // A platform on the move will be elsewhere by the time the hero gets there, so it is
            // left out, unless he is riding it.
            const bool usable = hands.velocity_of(platform) == Vec2{} || footing(hands.hero()) == &platform;
            if (usable) patches_.push_back({platform.bbox(), Patch::ledge});
        });
    }
    add_all(game, Kind::o_coll_oneway, Patch::droppable);
    add_all(game, Kind::o_coll_death, Patch::pit);
    add_all(game, Kind::o_jump_platform, Patch::pad);
    add_all(game, Kind::o_coll_grav, Patch::low_gravity);
    add_all(game, Kind::o_conveyor, Patch::belt);
    add_all(game, Kind::o_spikes, Patch::spikes);
}

void Terrain::add_all(const Game& game, Kind kind, Patch::Type type) {
    game.each(kind, [&](const Instance& instance) { patches_.push_back({instance.bbox(), type}); });
}

Terrain Terrain::around(double x) const {
    // Moves aim at most 900 to the side, so patches beyond this cannot matter to them, and each
    // step has fewer to check.
    constexpr double reach = 1500;
    Terrain near = *this;
    std::erase_if(near.patches_,
                  [&](const Patch& patch) { return patch.area.right < x - reach || patch.area.left > x + reach; });
    return near;
}

bool Terrain::touches(const Rect& body, Patch::Type type) const {
    return std::ranges::any_of(patches_,
                               [&](const Patch& patch) { return patch.type == type && patch.area.overlaps(body); });
}

bool Terrain::spikes_at(Vec2 feet) const {
    return touches(mask_.moved(feet), Patch::spikes);
}

double Terrain::slide(const Rect& body, double dx) const {
    for (const Patch& patch : patches_) {
        if (patch.type != Patch::solid || !patch.area.overlaps(body.moved({dx, 0}))) continue;
        // Cuts the move down to the gap: with the body's right side at 100 and a wall at 106, 10
        // becomes 6. The shorter move is used against the remaining patches, so the nearest wall
        // decides. The limit at 0 keeps a body that already overlaps a wall from being pushed
        // back.
        dx = dx > 0 ? std::max(patch.area.left - body.right, 0.0) : std::min(patch.area.right - body.left, 0.0);
    }
    return dx;
}

double Terrain::fall(const Rect& body, double dy) const {
    for (const Patch& patch : patches_) {
        // Counts on the order of `Patch::Type`: whatever can be stood on must come no later than
        // `droppable`.
        if (patch.type > Patch::droppable || !patch.area.overlaps(body.moved({0, dy}))) continue;
        // Only a top that was below the feet stops a fall, so a ledge can be passed from
        // underneath. With the feet at 300 and a top at 312, a fall of 20 becomes 12. On the way
        // up, solid patches alone are in the way.
        if (dy > 0 && patch.area.top >= body.bottom) dy = patch.area.top - body.bottom;
        if (dy < 0 && patch.type == Patch::solid) dy = std::min(patch.area.bottom - body.top, 0.0);
    }
    return dy;
}

std::optional<Move> Terrain::try_move(Vec2 from, Move move) const {
    constexpr double toehold = 18;
    Rect body = mask_.moved(from);
    // One step's gravity, so that a walk presses on the ground from its first step and counts as
    // grounded.
    double v_speed = 2;
    if (move.start == Move::jump) v_speed = touches(body, Patch::pad) ? -60 : jump_speed_;
    if (move.start == Move::drop) {
        // Dropping needs a droppable patch underfoot and no solid one beside it, which would hold
        // the hero up.
        if (!touches(body.moved({0, 2}), Patch::droppable) || touches(body.moved({0, 2}), Patch::solid)) return {};
        // Four pixels down puts the feet below the patch's top, and `fall` no longer stops there.
        body = body.moved({0, 4});
    }

    bool flew = false;
    for (move.steps = 1; move.steps < longest_move; ++move.steps) {
        const int key = move.steps > move.delay ? steer(body.centre().x, move.to_x, pace_) : 0;
        // A belt carries the hero even when no key is held, and walls stop that movement too.
        const double dx = slide(body, key * pace_ + (touches(body.moved({0, 1}), Patch::belt) ? belt_speed_ : 0));
        const double dy = fall(body.moved({dx, 0}), v_speed);
        body = body.moved({dx, dy});
        if (touches(body, Patch::pit)) return {};

        // Grounded means that a downward move was cut short. A bump against a ceiling does not
        // count, as the speed is then negative.
        const bool grounded = v_speed > 0 && dy < v_speed;
        // Any obstacle takes the whole speed away before gravity is added: a fall at 20 that is
        // stopped after 12 goes on with 2, or 1 in low gravity.
        v_speed = (dy == v_speed ? v_speed : 0) + (touches(body, Patch::low_gravity) ? 1 : 2);
        flew |= !grounded;
        // On the ground, the move ends after a flight, against a wall or at the target. Walking
        // over an edge therefore ends at the landing below, not at `to_x`.
        if (!grounded || !(flew || dx == 0 || steer(body.centre().x, move.to_x, pace_) == 0)) continue;

        const Rect middle{body.left + toehold, body.top, body.right - toehold, body.bottom};
        // The body without 18 pixels on either side must find ground within a pixel. A landing
        // that hangs on by its edge is refused, since a small error in the real move would miss
        // it.
        if (fall(middle, 8) > 1) return {};
        move.landing = {body.centre().x, body.bottom};
        return move;
    }
    return {};
}

bool has_arrived(Vec2 feet, Vec2 goal, double tolerance) {
    return std::abs(feet.x - goal.x) <= tolerance && std::abs(feet.y - goal.y) <= 90;
}

std::optional<std::vector<Move>> find_path(const Terrain& terrain, Vec2 from, Vec2 goal, double tolerance) {
    constexpr double jump_cost = 12;  // in steps: of two ways as quick, the one on foot
    constexpr double spike_cost = 25;
    // Estimates the time still needed at 12 pixels a step, so 600 pixels count as 50 steps.
    constexpr double steps_per_pixel = 1.0 / 12;

    struct Node {
        Move move;
        std::size_t parent;
        double cost;
    };
    using Entry = std::pair<double, std::size_t>;
    // The start is node 0, which ends the walk back along the parents. Parents are indices because
    // the vector may move its nodes as it grows.
    std::vector<Node> nodes{{{.landing = from}, 0, 0}};
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    std::unordered_set<std::int64_t> seen;

    for (open.emplace(0, 0); !open.empty();) {
        const std::size_t index = open.top().second;
        open.pop();
        const Vec2 feet = nodes[index].move.landing;
        // Tested before anything is tried, so a hero who is already there gets an empty path,
        // which is not the same as `nullopt`.
        if (has_arrived(feet, goal, tolerance)) {
            std::vector<Move> path;
            for (std::size_t at = index; at != 0; at = nodes[at].parent) path.insert(path.begin(), nodes[at].move);
            return path;
        }
        // A place is marked when it is taken from the queue, not when it is put in, so the most
        // promising way there claims it and later ones are dropped.
        if (!seen.insert(cell_of(feet)).second) continue;

        const Terrain near = terrain.around(feet.x);
        for (const Move& idea : moves_from(feet, goal)) {
            const std::optional<Move> move = near.try_move(feet, idea);
            if (!move) continue;
            // The cost is the time so far plus penalties: a jump of 30 steps that lands in spikes
            // adds 30 + 12 + 25 = 67.
            const double cost = nodes[index].cost + move->steps + (move->start == Move::jump ? jump_cost : 0) +
                                (near.spikes_at(move->landing) ? spike_cost : 0);
            nodes.push_back({*move, index, cost});
            open.emplace(cost + distance(move->landing, goal) * steps_per_pixel, nodes.size() - 1);
        }
    }
    // Every place the moves can reach has been tried.
    return std::nullopt;
}

}  // namespace vk
