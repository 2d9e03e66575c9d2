/*
 * Turns each placement of a room layer once into a stored element, with its look, animation rate
 * and painted box, so that drawing only has to cull and paint. Elements are kept without the
 * layer's offset; draw adds it, which lets the whole layer shift without touching them.
 */
#include "runtime/rooms/sprite_layer.hpp"

#include "runtime/collision/shape.hpp"
#include "runtime/fatal_error.hpp"
#include "runtime/graphics/canvas.hpp"
#include "runtime/rooms/settings.hpp"

namespace rt {

void SpriteLayer::add(const Placement& placement, const Atlas& atlas) {
    Element element{SpriteId::named(placement.name), placement.position, placement.size};
    const Sprite* sprite = atlas.find(element.sprite);
    if (sprite == nullptr) throw FatalError(placement.where + ": there is no sprite '" + placement.name + "'");

    Look& look = element.look;
    double image_speed = 1;
    Settings settings(placement);
    settings.read("image_xscale", look.xscale);
    settings.read("image_yscale", look.yscale);
    settings.read("image_angle", look.angle);
    settings.read("image_blend", look.colour);
    settings.read("image_alpha", look.alpha);
    settings.read("image_index", look.frame);
    settings.read("image_speed", image_speed);
    settings.read("label", element.label);
    settings.expect_all_read();

    element.frames_per_step = image_speed * sprite->frames_per_step;
    // Paint may stray outside a sprite's box.
    const Rect painted = sprite->box.grown(std::max(sprite->width(), sprite->height()) / 2);
    const Transform placed = Transform::of(element.position, look.xscale, look.yscale, look.angle);
    element.bounds = placement.area().empty() ? Shape::box(painted, placed).bounds() : placement.area();
    elements_.push_back(std::move(element));
}

void SpriteLayer::remove(std::string_view label) {
    // An empty label matches nothing, or it would strip every element that was given none.
    std::erase_if(elements_, [&](const Element& element) { return !label.empty() && element.label == label; });
}

void SpriteLayer::draw(Canvas& canvas, double step) const {
    // The view moves against the offset instead of each box with it: at an offset of 100, a view
    // from 500 to 900 is tested as 400 to 800.
    const Rect visible = canvas.visible().moved(-offset);
    for (const Element& element : elements_) {
        if (!element.bounds.overlaps(visible)) continue;
        const Vec2 at = element.position + offset;
        Look look = element.look;
        // Worked out from the step on a copy, so the element keeps its starting frame: from frame
        // 2 at 0.25 a step, step 8 shows frame 4.
        look.frame += step * element.frames_per_step;
        if (const Rect area = Rect::sized(at, element.tiled_size); area.empty()) {
            canvas.sprite(element.sprite, at, look);
        } else {
            canvas.tiled(element.sprite, area, at, look);
        }
    }
}

}  // namespace rt
