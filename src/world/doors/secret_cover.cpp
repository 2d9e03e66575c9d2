#include "world/doors/secret_cover.hpp"

namespace vk {

void o_secret_black::step() {
    constexpr double fade = 0.02;
    if (!fading) return;
    image_alpha -= fade;
    if (image_alpha < fade / 2) destroy();
}

void o_secret_black::draw(Canvas& canvas) {
    constexpr double soft_edge = 32;  // lies outside what is hidden, however far the cover is stretched
    canvas.nine_slice(sprite(), bbox().grown(soft_edge), {.colour = image_blend, .alpha = image_alpha});
}

}  // namespace vk
