#pragma once

#include <span>

#include "frame/kind.hpp"
#include "runtime/id.hpp"

namespace vk {

/// What tells one breakable from another when it is hit.
struct Stuff {
    double hp_max;
    AttachmentId damaged;
    bool metal;
    std::span<const SpriteId> parts;
    SpriteId first_chip;                    ///< Shed at exactly 2 health.
    std::span<const SpriteId> later_chips;  ///< One of these at exactly 1.
    bool heard_in_a_blast = false;
    bool sheds_forward = false;
};

}  // namespace vk
