#pragma once

#include "frame/kind.hpp"
#include "runtime/graphics/canvas.hpp"

namespace vk {

/// The fill of a bar, lit along its top and shaded along its bottom: experience, a boss's health.
void fill_bar(Canvas& canvas, const Rect& area, Colour colour, double alpha = 1);

}  // namespace vk
