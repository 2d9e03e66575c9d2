#pragma once

#include "frame/object.hpp"

namespace vk {

/// A platform that runs between two stops.
class Lift : public Object {
public:
    using Object::Object;

    void read_settings(Settings& settings) override {
        settings.read("up_pos", up_pos);
        settings.read("down_pos", down_pos);
    }

    bool at_top() const { return y == up_pos; }
    bool at_bottom() const { return y == down_pos; }

    double up_pos = 0;
    double down_pos = 0;
};

}  // namespace vk
