/*
 * Draws the middle shot of the intro, in which the ship falls through the air between cue::clouds
 * and cue::valley. Each layer is computed from the time, and rush() gives them a common direction
 * of travel. They are painted from back to front: air, two cloud banks, streaks, smoke, ship and
 * plates, and last a few large clouds that pass before the ship.
 */
#include "art/story.hpp"
#include "art/surface.hpp"
#include "menus/story/film/cues.hpp"
#include "menus/story/film/effects.hpp"
#include "menus/story/film/film.hpp"

namespace vk::film {
namespace {

constexpr double heading = -27;

/// How the air has gone by. The camera falls with the ship.
Vec2 rush(double distance) {
    // Negative, because scenery moves backwards along the heading while the ship stays in view.
    return polar(-distance, heading);
}

double descended(int time) {
    // Runs from 0 at step 470 through 0.5 at step 585 to 1 at step 700.
    return share(time, cue::clouds, cue::valley);
}

Spot ship_at(int time) {
    // The two sines run at different rates, so the ship wanders instead of swinging along one
    // line.
    const Vec2 buffeting{16 * std::sin(time * 0.13), 22 * std::sin(time * 0.09)};
    const double depth = descended(time);
    return {lerp(Vec2{-60, -60}, Vec2{260, 110}, depth) + buffeting, lerp(0.5, 0.74, ease(depth))};
}

void draw_air(const Lens& screen, int time) {
    const double depth = descended(time);
    screen.canvas.gradient(screen.canvas.visible(), mix(Colour::rgb(0x0b0c2e), Colour::rgb(0x2a44a8), depth), 1,
                           mix(Colour::rgb(0x3358c0), Colour::rgb(0x8fd0f5), depth), 1);
    draw_stars(screen, time, rush(3.0 * time), 1 - depth);
    // The planet shifts by 300 over the shot and the aurora by 1700, which makes the planet look
    // farther away.
    screen.draw(sp_surface_planet, Vec2{720, -230} + rush(300 * depth), {.scale = 0.6});
    screen.draw(sp_surface_aurora, Vec2{500, 420} + rush(1700 * depth), {.scale = 1.2, .alpha = 0.8});
}

struct CloudBank {
    int clouds;
    double scale;
    double speed;
    Colour colour;
    double alpha;
};

/// The clouds come in from below, one after another, all through the second part of the fall.
void draw_clouds(const Lens& screen, int time, const CloudBank& bank) {
    for (int cloud = 0; cloud < bank.clouds; ++cloud) {
        // The bank's size goes into the seed, so banks of different sizes get different dice: 26
        // clouds start at 2600, 20 at 2000.
        Random dice = dice_of(cloud + 100 * bank.clouds);
        // The step at which this cloud draws level with the middle of the screen. At speed 28 the
        // first passes at 470 + 50 + 20 = 540, so when the shot opens it is still 70 * 28 = 1960
        // units ahead, out of view.
        const double passes =
            lerp(cue::clouds + 1400 / bank.speed + 20, cue::valley + 60, share(cloud, 0, bank.clouds));
        screen.draw(sp_intro_cloud, polar(dice.real(-950, 950), heading + 90) + rush(bank.speed * (time - passes)),
                    {.frame = static_cast<double>(cloud),
                     .scale = bank.scale * dice.real(0.7, 1.2),
                     .colour = bank.colour,
                     .alpha = bank.alpha});
    }
}

void draw_streaks(const Lens& screen, int time) {
    constexpr int streaks = 44;
    for (int streak = 0; streak < streaks; ++streak) {
        Random dice = dice_of(streak);
        const Vec2 home{dice.real(0, 9000), dice.real(0, 9000)};
        // Wrapping brings a streak that has left the screen back on the opposite side, so a fixed
        // number lasts the whole shot.
        const Vec2 head = screen.project(screen.wrapped(home + rush(dice.real(50, 90) * time), 400));
        const Colour colour = streak % 3 == 0 ? spark_colour : white;
        screen.canvas.line(head, head + rush(dice.real(120, 380)), dice.real(3, 6), colour, 0.35);
    }
}

/// Plates come off the hull, each with a small blast.
void draw_breakup(const Lens& ship, int time) {
    constexpr int interval = 64;
    // A new plate every 64 steps, with its number as the seed. Step 600 is 130 steps in: plate 2,
    // at age 2. The time must not be before cue::clouds.
    const int age = (time - cue::clouds) % interval;
    Random dice = dice_of((time - cue::clouds) / interval);
    const Vec2 seam{dice.real(-440, -160), dice.real(-170, 110)};
    // The plate falls behind ever faster, 90 units after 10 steps, and drifts up or down according
    // to the side of the hull it came from.
    ship.draw(sp_intro_keel, seam + Vec2{-0.9 * age * age, seam.y * 0.07 * age},
              {.scale = 0.4 * share(age, 0, 6), .angle = 14.0 * age});
    draw_blast(ship.on(seam, 0.5), age);
}

}  // namespace

void draw_descent(const Lens& screen, int time) {
    const Lens buffeted = screen.shaken(time, lerp(3, 9, descended(time)));
    draw_air(screen, time);
    draw_clouds(buffeted, time, {26, 0.55, 13, Colour::rgb(0x8fb0f0), 1});
    draw_clouds(buffeted, time, {20, 1, 28, Colour::rgb(0xdfe8ff), 1});
    draw_streaks(buffeted, time);

    // Called for steps already past, even some before the shot began; there descended() clamps to
    // 0, so the path stays defined.
    const auto tail = [](int step) {
        const Spot ship = ship_at(step);
        return Spot{ship.at + rush(500 * ship.scale), 2 * ship.scale};
    };
    draw_smoke(buffeted, time, {.life = 70, .wind = rush(26)}, tail);
    const Spot spot = ship_at(time);
    const Lens ship = buffeted.on(spot.at, spot.scale, heading + 6 * std::sin(time * 0.11));
    draw_ship(ship, time, Flight::holed, 1);
    draw_breakup(ship, time);

    draw_clouds(buffeted, time, {4, 1.7, 80, white, 1});
}

}  // namespace vk::film
