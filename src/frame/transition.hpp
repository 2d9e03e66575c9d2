#pragma once

#include "frame/object.hpp"

namespace vk {

/// Fades through black to `room`, which becomes `target_room`. Dropped while another fade runs.
void room_transition(Game& game, Room room);

/// A room's exit.
class o_coll_transition : public Object {
public:
    static constexpr Kind object_index = Kind::o_coll_transition;
    using Object::Object;

    void read_settings(Settings& settings) override;

    Room target_room = Room::none;
};

}  // namespace vk
