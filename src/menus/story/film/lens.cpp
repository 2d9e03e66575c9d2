/*
 * Turns positions, sizes and angles given in a lens's own units into calls on the canvas. Lenses
 * nest through on(), so a shake or zoom of the outer one carries everything inside it.
 */
#include "menus/story/film/lens.hpp"

#include "art/frame.hpp"

namespace vk::film {

Lens Lens::shaken(int time, double strength) const {
    return on(Vec2{std::sin(time * 1.9), std::sin(time * 2.7)} * strength);
}

void Lens::draw(SpriteId sprite, Vec2 at, Look look) const {
    look.scale *= zoom;
    look.angle += angle;
    canvas.sprite(sprite, project(at), look);
}

void Lens::glow(Vec2 at, double radius, Colour colour, double alpha) const {
    canvas.set_blend(Blend::add);
    // Dividing by the sprite's half-width makes radius a distance in lens units.
    draw(sp_light, at, {.scale = radius / canvas.atlas()[sp_light].box.right, .colour = colour, .alpha = alpha});
    canvas.set_blend(Blend::normal);
}

void Lens::band(SpriteId sprite, Vec2 at, Colour colour) const {
    const Rect box = canvas.atlas()[sprite].box;
    const Rect screen = canvas.visible();
    const Vec2 anchor = project(at);
    // Only the zoom is applied, so a band stays level even in a turned lens.
    canvas.tiled(sprite, {screen.left, anchor.y + box.top * zoom, screen.right, anchor.y + box.bottom * zoom}, anchor,
                 {.scale = zoom, .colour = colour});
}

Vec2 Lens::wrapped(Vec2 place, double margin) const {
    const Vec2 field = canvas.visible().grown(margin).size();
    // The remainder lies around 0, within half the field: in a field 2000 wide, 1500 becomes -500.
    return {std::remainder(place.x, field.x), std::remainder(place.y, field.y)};
}

}  // namespace vk::film
