#pragma once

#include "frame/usable.hpp"

namespace vk {

/// What the call buttons of the lifts and carriers share, and what a level event may watch.
class CallButton : public Usable {
public:
    using Usable::Usable;

    bool pressed = false;
};

}  // namespace vk
