#pragma once

#include "world/lifts/lift.hpp"

namespace vk {

class o_coll_elevator_event;

/// The cabin on the long cable. Bug walkers break in through the hatch in its roof.
class o_elevator_huge final : public Lift {
public:
    static constexpr Kind object_index = Kind::o_elevator_huge;
    explicit o_elevator_huge(Game& game);

    void step() override;

    /// A blow on the hatch. It counts unless the last one is still ringing.
    void hit_hatch();
    bool hatch_broken() const { return hit_amount >= 3; }

    int hit_amount = 0;
    Handle<o_coll_elevator_event> roof;  ///< Solid from the first ride on.

private:
    void carry_riders() override;
    void carry_hero(o_player& hero) const override;
    void go_up() override;
    bool may_go_down() const override { return false; }
    bool invites() const override { return !at_top(); }

    void close_roof();
    void seal_shaft();
    void settle_hatch();

    bool _hit = false;
    int timer_hit = 1;
};

/// The huge lift's roof: a deck of its own for the walkers that drop onto it.
class o_coll_elevator_event final : public Deck {
public:
    static constexpr Kind object_index = Kind::o_coll_elevator_event;
    using Deck::Deck;

    void travel(double distance);
};

}  // namespace vk
