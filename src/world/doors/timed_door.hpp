#pragma once

#include "runtime/steps.hpp"
#include "world/doors/door.hpp"
#include "world/levers/lever.hpp"

namespace vk {

class o_switch_event;

/// A trapdoor with two locks. One lever opens it halfway and starts a countdown; the other, pulled in time, opens it
/// for good.
class o_door_hor_event : public Door {
public:
    static constexpr Kind object_index = Kind::o_door_hor_event;
    using Door::Door;

    /// The states that end in 2 lead to, rest in and leave the halfway position; `open3` goes on from it.
    enum class State { close_state, open2, open_state2, open3, open_state, close2 };
    static constexpr int time_open = seconds(3);

    void read_settings(Settings& settings) override;
    void create() override;
    void step() override;
    void animation_end(const AnimationEnd& end) override;

    void relock() { door_lock = door_lock2 = true; }

    State state = State::close_state;
    bool door_lock2 = true;  ///< The first lock. `door_lock` is the second.
    int timer = 0;
    Handle<o_switch_event> switch_door;
    Handle<o_switch_event> switch_door2;

private:
    void rest_closed();
    void count_down();

    Voice ticking_;
};

/// Either lever of that door.
class o_switch_event : public Lever {
public:
    static constexpr Kind object_index = Kind::o_switch_event;
    using Lever::Lever;

    void read_settings(Settings& settings) override { settings.read("door", door); }
    void on_alarm(int number) override;
    void animation_end(const AnimationEnd& end) override;

    Handle<o_door_hor_event> door;
    bool state_up = false;  ///< The door has asked it to swing back up.

private:
    enum Alarm { prompt_returns, pull_lands };

    void release_a_lock();
};

}  // namespace vk
