#include "interface/bar.hpp"

#include "art/interface.hpp"

namespace vk {

void draw_bar(Canvas& canvas, const Rect& area, double share, Colour colour, double alpha) {
    Rect fill = area.grown(-6);
    fill.right = fill.left + fill.width() * std::clamp(share, 0.0, 1.0);
    canvas.nine_slice(sp_ui_bar_bg, area, {.alpha = alpha});
    if (!fill.empty()) {
        const double band = fill.height() / 4;
        canvas.rectangle(fill, colour, alpha);
        canvas.rectangle({fill.left, fill.top, fill.right, fill.top + band}, mix(colour, white, 0.4), alpha);
        canvas.rectangle({fill.left, fill.bottom - band, fill.right, fill.bottom},
                         mix(colour, Colour::rgb(0x1c1a55), 0.3), alpha);
    }
    canvas.nine_slice(sp_ui_bar_frame, area, {.alpha = alpha});
}

}  // namespace vk
