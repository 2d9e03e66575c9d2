#pragma once

#include "world/doors/door.hpp"
#include "world/levers/lever.hpp"

namespace vk {

/// Pulled down, it locks `door` and unlocks the other two. Pushed up, it does the reverse.
class o_switch : public Lever {
public:
    static constexpr Kind object_index = Kind::o_switch;
    using Lever::Lever;

    void read_settings(Settings& settings) override;
    void on_alarm(int /*number*/) override { click = false; }
    void animation_end(const AnimationEnd& end) override;

    Handle<Door> door;
    Handle<Door> door2;
    Handle<Door> door3;

private:
    void take_pull();
};

}  // namespace vk
