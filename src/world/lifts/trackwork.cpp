/*
 * Tiles rail, rope and girder sprites to whatever length the caller asks for, with the thickness
 * taken from each sprite's box in the atlas. The rails and the cable both go through draw_upright.
 */
#include "world/lifts/trackwork.hpp"

#include "art/lifts.hpp"

namespace vk {

void draw_upright(Canvas& canvas, SpriteId sprite, Vec2 anchor, double top, double bottom) {
    const Rect& box = canvas.atlas()[sprite].box;
    canvas.tiled(sprite, {anchor.x + box.left, top, anchor.x + box.right, bottom}, anchor);
}

void draw_guide_rails(Canvas& canvas, const Rect& shaft) {
    constexpr double inset = 24;
    for (const double x : {shaft.left + inset, shaft.right - inset}) {
        draw_upright(canvas, sp_lift_rail, {x, 0}, shaft.top, shaft.bottom);
    }
}

void draw_cable(Canvas& canvas, Vec2 hitch, double ceiling) {
    // The hitch is also the anchor, so the rope's pattern travels with the vehicle while its upper
    // end stays at the ceiling.
    draw_upright(canvas, sp_rope, hitch, ceiling, hitch.y);
    canvas.sprite(sp_lift_winch, {hitch.x, ceiling});
}

void draw_track(Canvas& canvas, double left, double right, double y) {
    const Rect& box = canvas.atlas()[sp_track].box;
    canvas.tiled(sp_track, {left, y + box.top, right, y + box.bottom}, {left, y});
    canvas.sprite(sp_track_buffer, {left, y});
    canvas.sprite(sp_track_buffer, {right, y}, {.xscale = -1});
}

}  // namespace vk
