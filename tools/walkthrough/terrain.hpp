#pragma once

#include <optional>
#include <vector>

#include "walkthrough/hands.hpp"

namespace vk {

/// One thing that the hero can do from firm footing: set off in some way, and steer for an x.
struct Move {
    enum Start { walk, jump, drop };

    Start start = walk;
    double to_x = 0;
    int delay = 0;  ///< Steps before the steering begins.
    Vec2 landing;
    int steps = 0;
};

/// -1, 0 or 1: the key to hold for getting from `x` to `to_x`.
int steer(double x, double to_x, double pace);

/// A still picture of where the hero can stand and move, on which moves are tried out in thought.
/// A door that would open counts as open, and a platform that is moving counts only while the hero stands on it.
class Terrain {
public:
    explicit Terrain(const Hands& hands);

    /// What is within reach of one move from `x`: far quicker to try moves on.
    Terrain around(double x) const;
    /// With its landing filled in; nothing if it ends in a pit or on the very edge of a ledge.
    std::optional<Move> try_move(Vec2 from, Move move) const;
    bool spikes_at(Vec2 feet) const;

private:
    struct Patch {
        enum Type { solid, ledge, droppable, pit, pad, low_gravity, belt, spikes };
        Rect area;
        Type type;
    };

    void add_all(const Game& game, Kind kind, Patch::Type type);
    bool touches(const Rect& body, Patch::Type type) const;
    double slide(const Rect& body, double dx) const;
    /// How far it really moves; less than `dy` when it lands or bumps its head.
    double fall(const Rect& body, double dy) const;

    std::vector<Patch> patches_;
    Rect mask_;
    double pace_;
    double jump_speed_;
    double belt_speed_;
};

/// The moves that lead from `from` to standing at `goal`, whose y may be a little off the floor.
std::optional<std::vector<Move>> find_path(const Terrain& terrain, Vec2 from, Vec2 goal, double tolerance);
bool has_arrived(Vec2 feet, Vec2 goal, double tolerance);

/// What the hero stands on; null in the air.
const Instance* footing(const o_player& hero);

}  // namespace vk
