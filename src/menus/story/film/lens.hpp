#pragma once

#include "frame/kind.hpp"
#include "runtime/graphics/canvas.hpp"
#include "runtime/random.hpp"

namespace vk::film {

/// How far `value` has come between the two, from 0 to 1.
constexpr double share(double value, double from, double to) {
    return std::clamp((value - from) / (to - from), 0.0, 1.0);
}

constexpr double ease_out(double share) {
    return 1 - (1 - share) * (1 - share);
}

constexpr double ease(double share) {
    return share * share * (3 - 2 * share);
}

/// The film keeps no state: each star and each puff of smoke throws its own dice, which fall the same in every frame.
inline Random dice_of(int number) {
    return Random(static_cast<std::uint64_t>(number));
}

/// A canvas seen from somewhere: what is drawn through it is moved, scaled and turned as one.
struct Lens {
    Canvas& canvas;
    Vec2 origin;
    double zoom = 1;
    double angle = 0;

    Vec2 project(Vec2 point) const { return origin + rotated(point * zoom, angle); }
    /// The lens for the parts of something that stands at `at`.
    Lens on(Vec2 at, double scale = 1, double turn = 0) const {
        return {canvas, project(at), zoom * scale, angle + turn};
    }
    Lens shaken(int time, double strength) const;

    void draw(SpriteId sprite, Vec2 at = {}, Look look = {}) const;
    void glow(Vec2 at, double radius, Colour colour, double alpha) const;
    /// Repeats a sprite from one side of the screen to the other.
    void band(SpriteId sprite, Vec2 at, Colour colour = white) const;
    /// Where something is that has drifted to `place`, if what leaves the screen by `margin` comes back opposite.
    Vec2 wrapped(Vec2 place, double margin) const;
};

}  // namespace vk::film
