#pragma once

#include "world/lifts/vehicle.hpp"

namespace vk {

/// A cabin on a cable, between a top stop and a bottom stop.
class Lift : public Vehicle {
public:
    using Vehicle::Vehicle;

    void read_settings(Settings& settings) override;
    void create() override;
    void step() override;
    void draw(Canvas& canvas) override;

    bool at_top() const { return y == up_pos; }
    bool at_bottom() const { return y == down_pos; }
    bool callable() const override { return at_top(); }

    double up_pos = 0;
    double down_pos = 0;

protected:
    /// Moves the riders and then the cabin.
    void travel(double distance);
    virtual void carry_riders();
    virtual void carry_hero(o_player& hero) const;
    /// For what has no fall of its own, and so may stick in the deck.
    void carry_planted(Kind devices) const;

    virtual void go_up() { start_by_hand(-1); }
    virtual bool may_go_down() const { return true; }
    virtual bool invites() const { return may_go_down(); }

private:
    void stop_at_ends();
    void jolt_riders() const;

    double ceiling_ = 0;
};

/// The small lift.
class o_elevator final : public Lift {
public:
    static constexpr Kind object_index = Kind::o_elevator;
    explicit o_elevator(Game& game);

    bool lock = false;  ///< It cannot be started from its top stop, and shows no prompt.

private:
    void carry_riders() override;
    bool may_go_down() const override { return !lock; }
};

}  // namespace vk
