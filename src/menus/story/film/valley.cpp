/*
 * Draws the valley shot from the step number, keeping nothing between calls. draw_valley first
 * turns the time into a lens over the ground; the other layers are placed through that lens or by
 * how far it stands from the screen's own. They are painted from back to front, so the order of
 * the calls decides what hides what. The flight, the skid, the smoke and the wreck all take their
 * place from ship_at, which keeps them together across the crash.
 */
#include "art/combat.hpp"
#include "art/story.hpp"
#include "art/surface.hpp"
#include "menus/story/film/cues.hpp"
#include "menus/story/film/effects.hpp"
#include "menus/story/film/film.hpp"

// The valley is measured in the pixels of the game's world, from the place on the snow where the wreck comes to rest.
namespace vk::film {
namespace {

constexpr double skid = 700;
constexpr int skid_steps = 50;
constexpr int fin_lands = cue::crash + 75;
constexpr int pilot_wakes = cue::crash + 140;

struct Prop {
    SpriteId sprite;
    double x;
};

// No prop stands between -1250 and 1180, which leaves clear the stretch from -700 to 0 where the
// wreck slides and comes to rest.
constexpr auto props = std::to_array<Prop>({
    {sp_surface_ice_spire, -4300},
    {sp_surface_frost_tree, -3500},
    {sp_surface_boulder, -2900},
    {sp_surface_dish, -2200},
    {sp_surface_reeds, -1600},
    {sp_surface_ice_shards, -1250},
    {sp_surface_reeds, 1180},
    {sp_surface_stones, 1950},
    {sp_surface_marker, 2300},
    {sp_surface_frost_tree, 2750},
    {sp_surface_ice_shards, 3200},
});

/// The camera follows the ship in, closes on the wreck, and then draws back and up to make room for the title.
Lens camera(const Lens& screen, int time) {
    // Four fifths of the chase is done by the crash and the rest during the skid. At the crash the
    // camera looks at -3900 + 0.8 * 4160 = -572, just ahead of the ship at -700.
    const double chase =
        share(time, cue::valley, cue::crash) * 0.8 + 0.2 * ease_out(share(time - cue::crash, 0, skid_steps));
    const double leave = ease(share(time, cue::title - 30, cue::title_held));
    const double zoom = lerp(lerp(0.42, 0.66, ease(share(time, cue::crash, pilot_wakes))), 0.5, leave);
    const double looks_at = lerp(lerp(-3900, 260, chase), 1230, leave);
    const double bottom = screen.canvas.visible().height() / 2;
    return screen.on({-looks_at * zoom, bottom - lerp(190, 100, leave)}, zoom);
}

/// Night falls for the title.
double nightfall(int time) {
    return ease(share(time, cue::title - 30, cue::title_number));
}

void draw_horizon(const Lens& screen, const Lens& ground, int time) {
    // A plane of nearness 0 would stand still and one of 1 would move with the ground: at 0.25,
    // 400 pixels of ground movement shift it by 100. The height is passed on whole, so the planes
    // share one horizon.
    const Vec2 seen = ground.origin - screen.origin;
    const auto plane = [&](double nearness) {
        return screen.on({seen.x * nearness, seen.y}, lerp(0.62, ground.zoom, nearness));
    };
    const Colour dusk = mix(white, Colour::rgb(0x30306a), nightfall(time));
    const Colour hills = mix(white, Colour::rgb(0x444a88), nightfall(time));
    const Lens sky = plane(0.04);

    screen.canvas.rectangle(screen.canvas.visible(), tinted(Colour::rgb(0x1b2378), dusk));
    sky.band(sp_surface_sky, {}, dusk);
    draw_stars(screen, time, {seen.x * 0.03, 0}, lerp(0.3, 0.5, nightfall(time)));
    // On a tall screen these keep to the top, clear of the title.
    const Lens overhead = sky.on({0, (1080 - screen.canvas.visible().height()) * 1.3});
    for (const double x : {-1900, 700}) {
        overhead.draw(sp_surface_aurora, {x + 60 * std::sin(time * 0.006), -1090},
                      {.yscale = 1 + 0.1 * std::sin(time * 0.02 + x), .alpha = 0.85});
    }
    overhead.draw(sp_surface_planet, {-800, -1130});
    plane(0.14).band(sp_surface_peaks, {}, hills);
    plane(0.25).band(sp_surface_works, {0, 6}, hills);
    plane(0.45).band(sp_surface_ridge, {0, 50}, hills);
}

void draw_snowfield(const Lens& ground, Colour light) {
    const Rect screen = ground.canvas.visible();
    ground.canvas.rectangle({screen.left, ground.origin.y + 20, screen.right, screen.bottom},
                            tinted(Colour::rgb(0x272d62), light));
    ground.band(sp_surface_bedrock, {}, light);
    ground.band(sp_surface_floor, {}, light);
}

Vec2 ship_at(int time) {
    if (time < cue::crash) return lerp(Vec2{-5200, -1800}, Vec2{-skid, -230}, share(time, cue::valley, cue::crash));
    return {-skid * (1 - ease_out(share(time - cue::crash, 0, skid_steps))), 0};
}

void draw_arrival(const Lens& ground, int time) {
    const auto trail = [](int step) {
        // Steps from the crash on are held at the last step of flight and given a 0, so no new
        // smoke comes while the old drifts out. That is why the smoke is drawn before the early
        // return below.
        return Spot{ship_at(std::min(step, cue::crash - 1)), step < cue::crash ? 2.0 : 0};
    };
    draw_smoke(ground, time, {.from = cue::valley, .life = 130, .wind = {-2, -1}}, trail);
    if (time >= cue::crash) return;
    ground.glow({ship_at(time).x, 0}, 1500, fire_colour, 0.5 * share(time, cue::valley, cue::crash));
    draw_ship(ground.on(ship_at(time), 1, -21 + 3 * std::sin(time * 0.2)), time, Flight::holed, 0.8);
}

void draw_fire(const Lens& lens, int time, Vec2 at, double scale) {
    // The square of x offsets the start of the animation by place. Callers pass a place that is
    // fixed in its lens and move the lens instead; a moving x would make the frames jump.
    lens.draw(sp_surface_fire, at, {.frame = time / 6.0 + at.x * at.x, .scale = scale});
    lens.glow(at + Vec2{0, -80 * scale}, 520 * scale, fire_colour, 0.3 + 0.04 * std::sin(time * 0.4 + at.x));
}

void draw_wreck(const Lens& ground, int time, Colour light) {
    constexpr Vec2 blaze{80, -400};
    constexpr Vec2 cockpit{180, -200};
    constexpr int blink_every = 130;
    const Lens wreck = ground.on(ship_at(time));

    const auto chimney = [&](int step) { return Spot{ship_at(step) + blaze + Vec2{0, -110}, 1.05}; };
    draw_smoke(ground, time, {.from = cue::crash, .life = 260, .every = 10, .wind = {-1.8, -4.4}}, chimney);
    draw_fire(wreck, time, blaze, 1);
    wreck.draw(sp_surface_wreck, {}, {.colour = light});
    draw_fire(wreck, time, {-660, 0}, 0.7);

    const int awake = time - pilot_wakes;
    if (awake < 0) return;
    // The remainder is the distance to the nearest blink, so the lids are shut at awake 30, 160,
    // 290 and so on, and open over 6 steps on either side: at 33 they are 3 / 6 = 0.5 open. The
    // second share opens them for the first time, over 12 steps.
    const double lids = share(std::abs(std::remainder(awake - 30, blink_every)), 0, 6) * share(awake, 0, 12);
    wreck.glow(cockpit, 150, Colour::rgb(0x5ff4ff), 0.4 * lids);
    wreck.draw(sp_intro_eyes, cockpit, {.yscale = lids, .angle = -12});
}

/// A fin is thrown clear, and sticks in the snow.
void draw_fin(const Lens& ground, int time, Colour light) {
    constexpr double lands_at = 1450;
    const double flown = share(time, cue::crash, fin_lands);
    // The height is a parabola, 0 at both ends; halfway it is -4400 * 0.5 * 0.5 = -1100, at x =
    // 375.
    const Vec2 at{lerp(-skid, lands_at, flown), -4400 * flown * (1 - flown)};
    if (flown < 1) return ground.draw(sp_intro_keel, at + Vec2{0, -90}, {.angle = -900 * flown});

    ground.draw(sp_surface_fin, at, {.colour = light});
    draw_fire(ground, time, at + Vec2{150, 0}, 0.55 * share(time - fin_lands, 0, 30));
    draw_burst(
        ground.on(at), time - fin_lands,
        {.sprite = sp_intro_puff, .count = 12, .life = 45, .reach = 300, .spread = 80, .drop = 90, .scale = 0.7});
}

void draw_crash(const Lens& ground, int age) {
    const Lens impact = ground.on({-skid + 300, -60});
    draw_blast(impact.on({-200, -260}, 2.6), age);
    draw_blast(impact.on({350, -200}, 1.6), age - 12);
    draw_burst(
        impact, age,
        {.sprite = sp_intro_rock, .count = 16, .life = 90, .reach = 1900, .spread = 65, .drop = 1300, .scale = 0.45});
    draw_burst(
        impact.on({200, 0}), age,
        {.sprite = sp_intro_puff, .count = 46, .life = 100, .reach = 1500, .spread = 95, .drop = 420, .scale = 2.3});
}

void draw_snowfall(const Lens& screen, const Lens& ground, int time) {
    constexpr int flakes = 130;
    for (int flake = 0; flake < flakes; ++flake) {
        // The dice are made anew from the flake's number and thrown in a fixed order, so that a
        // flake keeps its depth and home from step to step.
        Random dice = dice_of(flake);
        const double nearness = dice.real(0.4, 1);
        const Vec2 blown{ground.origin.x - screen.origin.x - 0.9 * time + 30 * std::sin(time * 0.03 + flake),
                         2.0 * time};
        const Vec2 home{dice.real(0, 9000), dice.real(0, 9000)};
        screen.draw(sp_surface_flake, screen.wrapped(home + blown * nearness, 20),
                    {.scale = 0.6 * nearness, .alpha = 0.7});
    }
}

}  // namespace

void draw_valley(const Lens& screen, int time) {
    const Lens ground = camera(screen, time);
    const Colour light = mix(white, Colour::rgb(0xa8a8d8), nightfall(time));

    draw_horizon(screen, ground, time);
    for (const Prop& prop : props) ground.draw(prop.sprite, {prop.x, 0}, {.colour = light});
    draw_arrival(ground, time);
    // The snow covers whatever of the props and the arriving ship reaches below the ground line;
    // the wreck, fin and blasts must come after it to lie on top.
    draw_snowfield(ground, light);
    if (time >= cue::crash) {
        draw_wreck(ground, time, light);
        draw_fin(ground, time, light);
        draw_crash(ground, time - cue::crash);
    }
    draw_snowfall(screen, ground, time);
}

}  // namespace vk::film
