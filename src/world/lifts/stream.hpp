#pragma once

#include "world/lifts/call_button.hpp"

// The endless streams of large lifts: what makes the cabins, what reverses them and what shows which way they run.
namespace vk {

struct Stream {
    Room room;
    double x = 0;
    double top = 0;  ///< Where cabins appear while it runs down.
    double speed = 0;
    std::optional<double> bottom;  ///< And while it runs up. Without one it cannot be reversed.
};

/// Null for a room that has none.
const Stream* stream_of(Room room);
/// 1 down, -1 up.
int stream_direction(const Game& game);

/// Sends a cabin into the room's shaft every six seconds, and draws the chain that they hang on.
class o_coll_event_elevators : public Object {
public:
    static constexpr Kind object_index = Kind::o_coll_event_elevators;
    using Object::Object;

    void step() override;
    void draw(Canvas& canvas) override;

    void reverse();

    int e_dir = 1;
    int timer_create = 0;

private:
    double chain_run_ = 0;
};

class o_elevator_large_button : public PushButton {
public:
    static constexpr Kind object_index = Kind::o_elevator_large_button;
    using PushButton::PushButton;

    void read_settings(Settings& settings) override { settings.ignore("elevator"); }
    void on_alarm(int /*number*/) override { release(); }

private:
    void act() override;
};

class o_screen_arrow : public Object {
public:
    static constexpr Kind object_index = Kind::o_screen_arrow;
    using Object::Object;

    void read_settings(Settings& settings) override;
    void create() override;
    void step() override;
};

}  // namespace vk
