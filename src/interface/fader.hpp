#pragma once

#include "frame/object.hpp"

namespace vk {

/// The fader that `room_transition` starts. While it exists a room change is under way and the hero is held still.
class o_transition : public Object {
public:
    static constexpr Kind object_index = Kind::o_transition;
    using Object::Object;

    void create() override;
    void begin_step() override;
    void draw_gui(Canvas& canvas) override;

    double percent = 0;    ///< The darkness, from 0 to 1.
    bool leading = false;  ///< The room has changed, and the screen is lightening.

private:
    void leave_room();
    void release_hero();
};

}  // namespace vk
