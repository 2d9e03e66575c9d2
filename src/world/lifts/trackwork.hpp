#pragma once

#include "frame/object.hpp"

// What lifts and platforms run on and hang from. Each draws its own, so a room places only the object.
namespace vk {

/// Repeats `sprite` from `top` to `bottom`. The pattern moves with `anchor`.
void draw_upright(Canvas& canvas, SpriteId sprite, Vec2 anchor, double top, double bottom);
/// A rail behind each side of the cabin that sweeps `shaft`.
void draw_guide_rails(Canvas& canvas, const Rect& shaft);
/// From `hitch` up to a winch on the ceiling.
void draw_cable(Canvas& canvas, Vec2 hitch, double ceiling);
/// A girder with its running edge at `y`, and a buffer at each end.
void draw_track(Canvas& canvas, double left, double right, double y);

}  // namespace vk
