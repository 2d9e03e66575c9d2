#pragma once

#include "world/lifts/deck.hpp"

namespace vk {

/// A belt let into the floor. Those who stand on it push themselves: see `conveyor_push`.
class o_conveyor : public Object {
public:
    static constexpr Kind object_index = Kind::o_conveyor;
    using Object::Object;

    void step() override;
    void draw(Canvas& canvas) override;

private:
    double run_ = 0;  ///< How far the belt has moved.
};

/// Freight that a belt sends to the left, with a lid to ride on.
class o_conveyor_box final : public Deck {
public:
    static constexpr Kind object_index = Kind::o_conveyor_box;
    using Deck::Deck;

    void create() override;
    void step() override;
    void end_step() override;
    void outside_room() override { destroy(); }
    void on_destroy() override;

    Handle<> coll;  ///< The lid: a one-way platform.

private:
    /// As much of a move of `distance` along `axis` as the walls allow.
    double free_run(Vec2 axis, double distance) const;

    double fall_speed_ = 0;
};

class o_create_conveyor_box : public Object {
public:
    static constexpr Kind object_index = Kind::o_create_conveyor_box;
    using Object::Object;

    void create() override { send_box(); }
    void on_alarm(int /*number*/) override { send_box(); }

private:
    void send_box();
};

}  // namespace vk
