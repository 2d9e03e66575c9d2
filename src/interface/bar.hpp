#pragma once

#include "frame/kind.hpp"
#include "runtime/graphics/canvas.hpp"

namespace vk {

/// A framed bar, filled from the left by `share`: experience, a craft's progress, a boss's health.
void draw_bar(Canvas& canvas, const Rect& area, double share, Colour colour, double alpha = 1);

}  // namespace vk
