/*
 * Paints a bar's fill as a base colour, then lays a lighter quarter over its top and a darker one
 * over its bottom.
 */
#include "interface/bar.hpp"

namespace vk {

void fill_bar(Canvas& canvas, const Rect& area, Colour colour, double alpha) {
    if (area.empty()) return;
    const double band = area.height() / 4;
    canvas.rectangle(area, colour, alpha);
    canvas.rectangle({area.left, area.top, area.right, area.top + band}, mix(colour, white, 0.4), alpha);
    canvas.rectangle({area.left, area.bottom - band, area.right, area.bottom}, mix(colour, Colour::rgb(0x1c1a55), 0.3),
                     alpha);
}

}  // namespace vk
