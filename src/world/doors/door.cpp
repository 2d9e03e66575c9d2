/*
 * Gives doors their solid, lamps, light and sliding motion. A solid appears at once, perhaps on
 * top of a body, so making one also pushes out whoever is caught in it.
 */
#include "world/doors/door.hpp"

#include "art/frame.hpp"
#include "frame/text.hpp"
#include "sounds.hpp"
#include "world/signal_lamp.hpp"

namespace vk {
namespace {

/// Moves `body` the shortest way out of `solid` that does not end in a wall. Left inside, it could never move again.
void squeeze_out(Instance& body, const Instance& solid) {
    if (!body.overlaps(solid)) return;

    const Rect from = body.bbox();
    const Rect slab = solid.bbox();
    std::optional<Vec2> shortest;
    // Each way lines up one pair of edges: a body from 100 to 164 and a slab from 150 to 246 give
    // -14 to the left and 146 to the right.
    for (const Vec2 way : {Vec2{slab.left - from.right, 0}, Vec2{slab.right - from.left, 0},
                           Vec2{0, slab.top - from.bottom}, Vec2{0, slab.bottom - from.top}}) {
        if (body.overlaps(Kind::o_coll, way)) continue;
        if (!shortest || length(way) < length(*shortest)) shortest = way;
    }
    // With a wall on all four sides the body stays where it is.
    body.move_by(shortest.value_or(Vec2{}));
}

}  // namespace

Instance& Door::make_solid(const Slab& slab) {
    Instance& solid = game.create(Kind::o_coll_door, position() + slab.at);
    solid.mask = slab.mask;
    for (const Kind body : {Kind::o_player, Kind::o_bot, Kind::o_box}) {
        game.each(body, [&](Instance& caught) { squeeze_out(caught, solid); });
    }
    return solid;
}

void Door::block(const Slab& slab) {
    if (!blocks()) coll = make_solid(slab);
}

void Door::unblock() {
    if (coll) coll->destroy();
    // blocks() reads this handle, so it is cleared to let block make a new solid later.
    coll = {};
}

void Door::signal(bool barred) {
    constexpr Colour dim_green = Colour::bgr(32768);
    Light_Color = barred ? colour::red : dim_green;
    show_signal(skeleton, barred);
}

void Door::switch_on_light() {
    fake_light_ini(*this, sp_light, 0.5, 0.5, colour::red, 0.7);
}

void Door::rest(AnimationId animation) {
    skeleton.play(animation);
    image_speed = 1;
}

void Door::slide(AnimationId animation, double pitch) {
    // A door may ask again on every step of a slide; without this check the sound would start over
    // each time.
    if (skeleton.animation() == animation) return;
    skeleton.play(animation);
    image_speed = 1.2;
    play_at(snd_door, {3000, 1000}, {.pitch = pitch});
}

}  // namespace vk
