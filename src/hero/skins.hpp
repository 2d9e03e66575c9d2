#pragma once

#include "frame/object.hpp"

namespace vk {

/// Dresses `wearer`, which has the hero's rig, in the skin that the save file names.
void LOAD_SKIN(Object& wearer);

}  // namespace vk
