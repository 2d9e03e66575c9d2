#pragma once

#include "art/fixtures.hpp"
#include "frame/object.hpp"

namespace vk {

/// Colours the rig's lamp by the facility's code: green opens, red is locked.
inline void show_signal(Skeleton& skeleton, bool locked) {
    skeleton.set_slot_tint(slot::signal, Colour::rgb(locked ? 0xff4a3d : 0x59f06a));
}

}  // namespace vk
