/*
 * Picks the shot for the given step, shakes the view and lays the flashes on top. The flashes at
 * cue::clouds and cue::valley peak on the very step at which the shot changes, so the cut falls
 * under a filled screen.
 */
#include "menus/story/film/film.hpp"

#include "menus/story/film/cues.hpp"

namespace vk::film {
namespace {

/// Light that fills the screen at a blow, or hides a cut.
struct Flash {
    int peak;
    int rise;
    int decay;
    Colour colour;
    double shake;
};

constexpr auto flashes = std::to_array<Flash>({
    {cue::hit, 1, 10, Colour::rgb(0xfffbe8), 44},
    {cue::clouds, 16, 18, Colour::rgb(0xffd9a0), 14},
    {cue::valley, 22, 18, Colour::rgb(0xe6f2ff), 0},
    {cue::crash, 1, 16, Colour::rgb(0xfffbe8), 56},
});

double tremor(int time) {
    constexpr int shake_steps = 70;
    double strength = 0;
    for (const Flash& flash : flashes) {
        // Shakes add up while they overlap, and each dies away in 70 steps. At step 235 the hit is
        // halfway through and gives 44 * 0.25 = 11.
        if (time >= flash.peak) strength += flash.shake * (1 - ease_out(share(time - flash.peak, 0, shake_steps)));
    }
    return strength;
}

}  // namespace

void draw(Canvas& canvas, int time) {
    const Lens screen = Lens{canvas, canvas.visible().centre()}.shaken(time, tremor(time));
    if (time < cue::clouds) {
        draw_space(screen, time);
    } else if (time < cue::valley) {
        draw_descent(screen, time);
    } else {
        draw_valley(screen, time);
    }

    for (const Flash& flash : flashes) {
        // Climbs to 1 at the peak and falls again. For cue::clouds, step 462 gives 0.5, step 470
        // gives 1 and step 479 gives 0.5.
        const double alpha = share(time - flash.peak, -flash.rise, 0) - share(time - flash.peak, 0, flash.decay);
        if (alpha > 0) canvas.rectangle(canvas.visible(), flash.colour, alpha);
    }
}

}  // namespace vk::film
