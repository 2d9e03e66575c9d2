/*
 * Draws an object once more through a given shader, each call spending one step of the caller's
 * counter.
 */
#include "frame/object.hpp"

namespace vk {

void Object::draw_flash(Canvas& canvas, int& flash, ShaderId shader) const {
    if (flash <= 0) return;
    --flash;
    canvas.set_shader(shader);
    draw_self(canvas);
    canvas.set_shader({});
}

}  // namespace vk
