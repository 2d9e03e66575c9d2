#pragma once

#include "frame/object.hpp"

namespace vk {

/// Shows the battery of the charge event. Once that is full it powers the room's two doors and its lift.
class o_screen_battery : public Object {
public:
    static constexpr Kind object_index = Kind::o_screen_battery;
    using Object::Object;

    enum class State { idle, charge };

    void create() override;
    void room_start() override { light_lift(false); }
    void step() override;

    State state = State::idle;
    double pos = 0;  ///< The charge, from 0 to 1. It never drains.
    bool finish = false;

private:
    void wait();
    void charge();
    void power_up();
    void light_lift(bool lit) const;

    Voice hum_;
};

}  // namespace vk
