/*
 * Defines wagons that run sideways between two stops, with the shared behaviour in one base class
 * and two final kinds on top, the larger with settings handling of its own.
 */
#pragma once

#include "world/lifts/vehicle.hpp"

namespace vk {

/// A flat wagon on a rail, between a left stop and a right stop.
class Carrier : public Vehicle {
public:
    Carrier(Game& game, const Drive& drive, const Freight& freight) : Vehicle(game, drive), freight_(freight) {}

    void read_settings(Settings& settings) override;
    void step() override;
    void end_step() override;
    void draw(Canvas& canvas) override;

    // Exact equality: x must be set to the stop's own value, since a hair off counts as under way.
    bool at_left() const { return x == left_pos; }
    bool at_right() const { return x == right_pos; }
    bool callable() const override { return at_right(); }

    double left_pos = 0;
    double right_pos = 0;

private:
    void carry_riders() const;
    void stop_at_ends();
    void turn_wheels();

    // Held by reference, so the Freight given to the constructor must outlive the wagon.
    const Freight& freight_;
};

class o_cargo final : public Carrier {
public:
    static constexpr Kind object_index = Kind::o_cargo;
    explicit o_cargo(Game& game);
};

class o_cargo_large final : public Carrier {
public:
    static constexpr Kind object_index = Kind::o_cargo_large;
    explicit o_cargo_large(Game& game);

    void read_settings(Settings& settings) override;
};

}  // namespace vk
