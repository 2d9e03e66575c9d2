#pragma once

#include "world/doors/sliding_door.hpp"

namespace vk {

/// A plate that holds its door open, or with `reverse` shut, while the hero or a box is on it.
class o_box_button : public Object {
public:
    static constexpr Kind object_index = Kind::o_box_button;
    using Object::Object;

    void read_settings(Settings& settings) override;
    void create() override { start_y = y; }
    void on_alarm(int /*number*/) override { y = start_y; }
    void step() override;
    void draw(Canvas& canvas) override;

    Handle<SlidingDoor> door_1;
    bool reverse = false;
    bool pressed = false;

private:
    double start_y = 0;
};

}  // namespace vk
