/*
 * Draws the first shot of the intro, from quiet flight through the meteor's hit to the fall
 * towards the planet. The paths of ship and planet are functions of the step, which lets the smoke
 * ask where the ship was earlier. The heavens and rubble come first, then the shower, the smoke,
 * the ship and, over it, the impact.
 */
#include "art/story.hpp"
#include "art/surface.hpp"
#include "menus/story/film/cues.hpp"
#include "menus/story/film/effects.hpp"
#include "menus/story/film/film.hpp"

namespace vk::film {
namespace {

constexpr Spot cruising{{-170, -10}, 0.66};
constexpr Vec2 point_of_impact{-230, -70};
/// The pilot needs a moment to notice.
constexpr int alarm_sounds = cue::meteor + 25;

double fallen(int time) {
    return share(time, cue::hit, cue::clouds);
}

Spot planet_at(int time) {
    // Reaches 1 only 40 steps after the cut, so the planet is still growing when the shot ends.
    const double pull = ease(share(time, cue::fall, cue::clouds + 40));
    return {lerp(Vec2{640 - 0.25 * time, 290}, Vec2{240, 330}, pull), lerp(0.5 + 0.0003 * time, 1.45, pull)};
}

Spot ship_at(int time) {
    // The ship comes in from 700 units to the left and settles just as the alarm sounds.
    const Vec2 arrival{-700 * (1 - ease_out(share(time, 0, alarm_sounds))), 14 * std::sin(time * 0.05)};
    const Vec2 knock = Vec2{-260, -30} * ease_out(share(time, cue::hit, cue::fall));
    const double fall = share(time, cue::fall, cue::clouds);
    // The sine is 0 at both ends, so the arc lifts the ship by up to 230 at step 360 without
    // moving where the fall starts or ends.
    const Vec2 arc{0, -230 * std::sin(fall * std::numbers::pi)};
    // The power shrinks the ship by the same ratio in each step: 0.66 at first, about 0.22 halfway
    // and 0.07 at the end.
    return {lerp(cruising.at + arrival + knock, Vec2{330, 170}, ease(fall)) + arc,
            cruising.scale * std::pow(0.11, fall)};
}

/// It tumbles twice, and ends nose down.
double ship_angle(int time) {
    // The fall adds 765 degrees, two full turns and 45 more, most quickly right after the hit.
    return 1.5 * std::cos(time * 0.05) - (2 * 360 + 45) * ease_out(fallen(time));
}

void draw_heavens(const Lens& screen, int time) {
    screen.canvas.gradient(screen.canvas.visible(), Colour::rgb(0x0b0c2e), 1, Colour::rgb(0x1b2378), 1);
    // What is drawn through this lens drifts slowly as one; the stars get a drift of their own.
    const Lens far = screen.on({-0.3 * time, 0});
    far.glow({-620, -300}, 1000, Colour::rgb(0x7a3fd0), 0.3);
    far.glow({100, -80}, 700, Colour::rgb(0xc4335f), 0.16);
    far.glow({900, 250}, 1100, Colour::rgb(0x2f7fd0), 0.3);
    draw_stars(screen, time, {-5.0 * time, 0});
    far.draw(sp_surface_planet, {-560, -370}, {.scale = 0.42});

    const Spot planet = planet_at(time);
    screen.draw(sp_intro_planet, planet.at, {.scale = planet.scale});
}

void draw_rubble(const Lens& screen, int time) {
    constexpr int rocks = 18;
    for (int rock = 0; rock < rocks; ++rock) {
        Random dice = dice_of(rock);
        // Counting from -6 keeps the first rock from having no size: rock 0 gets 0.25 squared,
        // about 0.06, and rock 17 about 0.92. Later rocks are nearer, so they are painted over the
        // farther ones.
        const double nearness = std::pow(share(rock, -6, rocks), 2);
        const Vec2 place{dice.real(0, 9000) - 11 * nearness * time, dice.real(0, 9000) + 1.5 * nearness * time};
        screen.draw(sp_intro_rock, screen.wrapped(place, 100),
                    {.frame = static_cast<double>(rock),
                     .scale = 0.5 * nearness,
                     .angle = dice.real(-1, 1) * time,
                     .colour = mix(Colour::rgb(0x6a70c0), white, nearness)});
    }
}

struct Meteor {
    int arrives;
    Vec2 at;
    double scale;
    double speed;
};

void draw_meteor(const Lens& screen, int time, const Meteor& meteor) {
    constexpr double heading = 212;
    // At step arrives the offset is 0 and the meteor is exactly at its place; ten steps earlier,
    // at speed 30, it is 300 units back along its path. Afterwards it flies on.
    const Lens lens =
        screen.on(meteor.at + polar(meteor.speed * (time - meteor.arrives), heading), meteor.scale, heading);
    lens.glow({}, 600, fire_colour, 0.5);
    lens.draw(sp_intro_blaze, {-20, 0}, {.frame = time / 3.0, .xscale = 0.65, .yscale = 0.52});
    lens.draw(sp_intro_rock, {50, 0}, {.angle = 6.0 * time});
}

/// Near misses, which announce the one that hits.
constexpr auto shower = std::to_array<Meteor>({
    {cue::meteor + 10, {-500, -330}, 0.16, 30},
    {cue::meteor + 35, {200, 300}, 0.28, 38},
    {cue::meteor + 55, {-620, -300}, 0.34, 44},
    {cue::meteor + 75, {200, 400}, 0.2, 34},
});

void draw_impact(const Lens& screen, int time) {
    const int age = time - cue::hit;
    // Until the hit this is the approaching meteor, whose arrival step and place are those of the
    // blast that replaces it.
    if (age < 0) return draw_meteor(screen, time, {cue::hit, point_of_impact, 0.7, 30});

    const Lens impact = screen.on(point_of_impact);
    // draw_ship() leaves the keel off a holed ship, and here it tumbles away from the same step
    // on.
    impact.draw(sp_intro_keel, Vec2{-160, 180} + Vec2{-7, 4} * age, {.scale = cruising.scale, .angle = 7.0 * age});
    draw_burst(impact, age, {.sprite = sp_intro_rock, .count = 14, .life = 130, .reach = 1200, .scale = 0.34});
    draw_blast(impact.on({}, 1.1), age);
}

}  // namespace

void draw_space(const Lens& screen, int time) {
    draw_heavens(screen, time);
    draw_rubble(screen, time);
    for (const Meteor& meteor : shower) draw_meteor(screen, time, meteor);

    draw_smoke(screen, time, {.from = cue::hit, .life = 110, .wind = {-9, -1}}, ship_at);
    const Spot ship = ship_at(time);
    const Flight flight = time >= cue::hit ? Flight::holed : time >= alarm_sounds ? Flight::alarmed : Flight::cruising;
    // The fire starts at 72% of the fall, near step 394, and is at full heat by the cut.
    draw_ship(screen.on(ship.at, ship.scale, ship_angle(time)), time, flight, share(fallen(time), 0.72, 1));
    draw_impact(screen, time);
}

}  // namespace vk::film
