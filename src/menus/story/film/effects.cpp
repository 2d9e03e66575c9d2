/*
 * Holds the effects that the shots share: the ship, smoke, bursts, blasts and stars. None of them
 * stores particles; each call rebuilds them from the time or age, with dice seeded by the
 * particle's number, so a particle keeps its character from frame to frame. Positions are in the
 * units of the lens passed in, which places and scales the whole effect.
 */
#include "menus/story/film/effects.hpp"

#include "art/combat.hpp"
#include "art/story.hpp"
#include "art/surface.hpp"

namespace vk::film {

void draw_ship(const Lens& ship, int time, Flight flight, double heat) {
    constexpr Vec2 nozzle{-556, -30};
    constexpr Vec2 hole{-95, -70};
    constexpr Vec2 cockpit{230, -90};
    const double flicker = time / 3.0;
    const bool holed = flight == Flight::holed;
    // Integer division gives five steps in a row the same throw, so the damaged engine cuts in and
    // out in short spells instead of flickering every step.
    const bool sputters_out = holed && dice_of(time / 5).whole(0, 2) > 0;

    if (heat > 0) {
        ship.glow({}, 1700, fire_colour, 0.5 * heat);
        // The blaze is fully opaque from a heat of 0.2 on; beyond that it only grows.
        ship.draw(sp_intro_blaze, {190, -20},
                  {.frame = flicker, .scale = lerp(0.8, 1.35, heat), .alpha = share(heat, 0, 0.2)});
    }
    if (!sputters_out && heat == 0) {
        ship.glow(nozzle, 520, Colour::rgb(0x3b8cf0), 0.7);
        ship.draw(sp_intro_jet, nozzle, {.frame = flicker, .xscale = holed ? 0.5 : 1});
    }
    if (!holed) ship.draw(sp_intro_keel, {-330, 190});
    // The value of flight is used as the frame number, so the enum must keep the order of the
    // sprite's frames.
    ship.draw(sp_intro_ship, {},
              {.frame = static_cast<double>(flight), .colour = mix(white, Colour::rgb(0xffd2b0), heat)});

    // The alpha swings between 0 and 0.5, so the warning light goes fully dark once in each cycle.
    if (flight != Flight::cruising) ship.glow(cockpit, 260, Colour::rgb(0xff4a3d), 0.25 + 0.25 * std::sin(time * 0.35));
    if (holed) ship.draw(sp_surface_fire, hole, {.frame = flicker, .scale = 1.2, .angle = 55});
    if (heat > 0) ship.glow({470, 40}, 300, fire_colour, 0.8 * heat);
}

void draw_smoke(const Lens& lens, int time, const Smoke& smoke, const std::function<Spot(int)>& source) {
    constexpr Colour soot = Colour::rgb(0x5d5a9e);
    // Visits the steps at which living puffs were born. At time 100 with life 60 that is 40 to
    // 100, and with every = 2 the even ones leave a puff. Before smoke.from the loop does not run
    // at all.
    for (int born = std::max(smoke.from, time - smoke.life); born <= time; ++born) {
        if (born % smoke.every != 0) continue;
        // Seeded by the step of birth. The order of the throws below decides which number goes
        // where, so adding one in between changes the look of the smoke.
        Random dice = dice_of(born);
        const double age = share(time - born, 0, smoke.life);
        const Spot spot = source(born);
        const Vec2 stray = polar(dice.real(0, 190) * age, dice.real(0, 360));
        // Over the last 30% of its life a puff shrinks to nothing, so it does not vanish abruptly.
        const double size = lerp(0.4, dice.real(1.3, 2.1), ease_out(age)) * (1 - ease(share(age, 0.7, 1)));
        const Colour cold = mix(soot, Colour::rgb(0x3a3878), dice.real(0, 1));
        // Wind and stray take the scale the source had when the puff was born, so smoke left at a
        // distance stays small.
        lens.draw(sp_intro_puff, spot.at + (smoke.wind * (time - born) + stray) * spot.scale,
                  {.scale = size * spot.scale,
                   .angle = dice.real(-40, 40),
                   .colour = mix(fire_colour, cold, share(age, 0, 0.18))});
    }
}

void draw_burst(const Lens& lens, int age, const Burst& burst) {
    if (age < 0) return;
    for (int piece = 0; piece < burst.count; ++piece) {
        Random dice = dice_of(piece + burst.count * burst.life);
        // Pieces last between 60% and 100% of burst.life, so they do not all go out together.
        const double spent = share(age, 0, burst.life * dice.real(0.6, 1));
        if (spent == 1) continue;
        const double direction = 90 + dice.real(-burst.spread, burst.spread);
        // Easing twice throws pieces out fast and then nearly stops them: halfway through its life
        // a piece has covered about 94% of its distance.
        const Vec2 flown = polar(burst.reach * dice.real(0.25, 1) * ease_out(ease_out(spent)), direction);
        lens.draw(burst.sprite, flown + Vec2{0, burst.drop * spent * spent},
                  {.frame = static_cast<double>(piece),
                   .scale = burst.scale * dice.real(0.5, 1) * (1 - spent * spent),
                   .angle = burst.sprite == sp_spark ? direction : direction - 90 + 60 * spent,
                   .colour = burst.colour});
    }
}

void draw_blast(const Lens& lens, int age) {
    constexpr int frames = 7;
    constexpr int steps_a_frame = 5;
    constexpr int life = frames * steps_a_frame;
    if (age >= 0 && age < life) {
        lens.glow({}, 900, fire_colour, 1 - share(age, 0, life));
        lens.draw(sp_fireball, {}, {.frame = static_cast<double>(age) / steps_a_frame, .scale = 1 + 0.01 * age});
    }
    // Outside the test above, because sparks live up to 60 steps and the fireball only 35. A
    // negative age draws nothing.
    draw_burst(lens, age, {.sprite = sp_spark, .count = 50, .reach = 1000, .scale = 2, .colour = spark_colour});
}

void draw_stars(const Lens& lens, int time, Vec2 drift, double alpha) {
    constexpr int stars = 320;
    for (int star = 0; star < stars; ++star) {
        Random dice = dice_of(star);
        // The cube runs from 0.027 to 1 and favours small values, so distant stars outnumber near
        // ones. Drift, size and brightness all follow it.
        const double nearness = std::pow(dice.real(0.3, 1), 3);
        const Vec2 home{dice.real(0, 9000), dice.real(0, 9000)};
        lens.draw(sp_intro_star, lens.wrapped(home + drift * nearness, 50),
                  {.scale = lerp(0.18, 0.6, nearness) * (1 + 0.25 * std::sin(time * 0.08 + star)),
                   .colour = mix(Colour::rgb(0x9fc4ff), Colour::rgb(0xfff1c9), dice.real(0, 1)),
                   .alpha = alpha * lerp(0.6, 1, nearness)});
    }
}

}  // namespace vk::film
