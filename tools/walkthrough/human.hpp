#pragma once

#include <cstdint>

#include "runtime/steps.hpp"

namespace vk {

/// How a person plays, as against the walkthrough's ordinary perfect timing.
struct HumanPace {
    int reaction = seconds(0.25);    ///< Between seeing something and acting on it.
    int slack = 4;                   ///< A key or the stick is let go or taken up as many steps late, at most.
    double spread = 6;               ///< Degrees either way of where the aim should be.
    int steady_aim = 12;             ///< Steps before the hand drifts to another error.
    int glance_every = seconds(20);  ///< About as long between glances away from the screen.
    int glance_length = seconds(1);
    std::uint64_t seed = 1;
};

}  // namespace vk
