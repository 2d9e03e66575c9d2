#pragma once

#include "frame/object.hpp"

namespace vk {

/// Fades through black to `room`, which becomes `target_room`. Dropped while another fade runs.
void room_transition(Game& game, Room room);

/// The fader. While it exists a room change is under way and the hero is held still.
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

/// A room's exit.
class o_coll_transition : public Object {
public:
    static constexpr Kind object_index = Kind::o_coll_transition;
    using Object::Object;

    void read_settings(Settings& settings) override;

    Room target_room = Room::none;
};

}  // namespace vk
