#pragma once

#include "runtime/graphics/colour.hpp"

namespace rt {

enum class Blend {
    normal,
    add,       ///< The drawn pixel, weighted by its opacity, is added to every channel.
    subtract,  ///< Every channel, opacity included, is multiplied by one minus the drawn pixel's.
};

/// How a picture is drawn. Name only what differs: `{.frame = 2, .alpha = 0.5}`.
struct Look {
    double frame = 0;  ///< Rounded down, and wrapped to the sprite's frames.
    double scale = 1;  ///< Multiplies both of the next two.
    double xscale = 1;
    double yscale = 1;
    double angle = 0;
    Colour colour = white;
    double alpha = 1;
};

}  // namespace rt
