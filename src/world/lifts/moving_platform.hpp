#pragma once

#include "world/lifts/deck.hpp"

namespace vk {

/// A platform that runs by itself.
class MovingPlatform : public Deck {
public:
    using Deck::Deck;

    void read_settings(Settings& settings) override;

    double spd = 4;
    double line_h = 0;  ///< The length of its pole where the room places it.

protected:
    /// Sets off for the other stop when it is at one. Between them, a platform that stands still never starts.
    void turn_at_stops(double at, double low_stop, double high_stop);
};

/// Hangs from the ceiling, and either sinks under a rider or shuttles up and down.
class o_elevator_move final : public MovingPlatform {
public:
    static constexpr Kind object_index = Kind::o_elevator_move;
    using MovingPlatform::MovingPlatform;

    enum class Type { sinking = 1, shuttle };

    void read_settings(Settings& settings) override;
    void create() override;
    void step() override;
    void draw(Canvas& canvas) override;

    Type type = Type::sinking;
    double up_pos = 0;
    double down_pos = 0;  ///< A sinking platform has no bottom stop.

private:
    void yield_to_load(const Instance* enemy);

    double ceiling_ = 0;
    double winch_y_ = 0;  ///< The head of its pole.
};

/// Shuttles left and right under a rail.
class o_elevator_move_hor final : public MovingPlatform {
public:
    static constexpr Kind object_index = Kind::o_elevator_move_hor;
    using MovingPlatform::MovingPlatform;

    void read_settings(Settings& settings) override;
    void step() override;
    void end_step() override;
    void draw(Canvas& canvas) override;

    double left_pos = 0;
    double right_pos = 0;
};

}  // namespace vk
