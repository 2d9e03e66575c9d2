#pragma once

#include "frame/usable.hpp"

namespace vk {

/// Anything that moves with riders on it. A rider lands on a deck by its own platform test; the deck then shifts its
/// riders just before it moves itself, so the gap between them never changes, whichever of the two steps first.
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

    /// The y of the first ceiling above `from`, or the top of the room.
    double ceiling_above(Vec2 from) const;

    static constexpr double contact = 5;
};

}  // namespace vk
