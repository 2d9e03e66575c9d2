#pragma once

#include "hero/usable.hpp"

namespace vk {

/// Where on a deck that runs sideways a rider must stand to be taken along, from the deck's origin.
struct Freight {
    double lift = 5;  ///< How far above the deck a rider is looked for.
    Rect hero_zone;   ///< Which the hero's feet must reach into.
    std::optional<Rect> box_zone;
    bool takes_enemy = false;  ///< One enemy, the first found on top.
};

/// Anything that moves with riders on it. A rider lands on a deck by its own platform test. A deck that rises or sinks
/// shifts its riders just before it moves itself, so the gap between them never changes, whichever of the two steps
/// first; one that runs sideways takes along what stands on it at the end of the step, once everything has moved.
class Deck : public Usable {
public:
    using Usable::Usable;

    bool moving() const { return move_speed > 0; }

    int dir = 0;  ///< -1 up or left, 1 down or right. It outlasts a trip.
    double move_speed = 0;
    double h_speed = 0;  ///< This step's move.
    double v_speed = 0;

protected:
    /// This step's move from `from`, cut short so that neither the deck nor its riders overshoot the stop ahead.
    double stride(double from, double low_stop, double high_stop) const;

    /// Whether `rider` is clear of the deck and no more than `reach` above it.
    bool bears(const Instance& rider, double reach = contact) const;
    /// Takes along, up or down, the riders that this step's move could touch.
    void elevator_coll_move(Instance& rider) const;
    void elevator_coll_move(Kind riders) const;
    /// Takes along, sideways, the riders that stand on it.
    void cargo_coll_move(Kind riders) const;
    /// Moves `rider` as the deck is about to move, unless a wall is in its way.
    void take_along(Instance& rider) const;
    /// Whether the foot of `rider` lies wholly inside `zone`, which is measured from the deck's origin.
    bool feet_within(const Instance& rider, const Rect& zone) const;
    /// For the end of a step, once everything has moved: takes along, sideways, what stands on top of it.
    void carry_on_top(const Freight& freight) const;

    /// The y of the first ceiling above `from`, or the top of the room.
    double ceiling_above(Vec2 from) const;

    static constexpr double contact = 5;
};

}  // namespace vk
