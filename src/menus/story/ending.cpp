/*
 * Runs the escape ship at the end of the game and the trigger that counts a Hardcore finish. While
 * the hero is near the ramp, step() waits for the use request; board() then silences the game,
 * hides the interface and moves to the credits. The vapour and lamps are worked out from age
 * alone, so they keep no state of their own.
 */
#include "menus/story/ending.hpp"

#include "art/frame.hpp"
#include "art/story.hpp"
#include "frame/transition.hpp"
#include "hero/joystick.hpp"
#include "hero/player.hpp"
#include "interface/interface.hpp"
#include "menus/story/film/lens.hpp"

namespace vk {
namespace {

/// The ground under the hatch, from the ship's origin.
constexpr Vec2 ramp_foot{0, 200};

constexpr Colour cabin_light = Colour::rgb(0xffc23d);

struct ShipLamp {
    Vec2 at;
    double radius;
    Colour colour;
    int period;
    double dimmest;  ///< 0 blinks; more only breathes.
};

constexpr auto lamps = std::to_array<ShipLamp>({
    {{-456, -402}, 110, Colour::rgb(0xff4a3d), 80, 0},
    {{196, -336}, 80, Colour::rgb(0xff4a3d), 110, 0},
    {{0, -207}, 90, Colour::rgb(0x59f06a), 50, 0},
    {{520, -40}, 90, Colour::rgb(0xfff1c9), 200, 0.5},
    {{-550, -158}, 130, Colour::rgb(0x3b8cf0), 130, 0.4},
    {{-550, -18}, 130, Colour::rgb(0x3b8cf0), 130, 0.4},
    {{0, 90}, 220, Colour::rgb(0x805a1e), 170, 0.6},
});

struct Vent {
    Vec2 at;
    Vec2 reach;
};

constexpr auto vents =
    std::to_array<Vent>({{{-540, -158}, {-190, -90}}, {{-540, -18}, {-220, -40}}, {{230, 70}, {40, 110}}});

}  // namespace

void o_ship_end::create() {
    fake_light_ini(*this, sp_light, 4, 3, cabin_light, 0.1);
}

bool o_ship_end::can_board() const {
    constexpr double dist = 400;
    // The hero may be absent. board() uses game.hero() without a test of its own because step()
    // calls it only after this check has passed.
    const o_player* hero = game.hero();
    return !ending && hero != nullptr && distance(hero->position(), position() + ramp_foot) <= dist;
}

void o_ship_end::step() {
    ++age;
    if (can_board() && use_requested()) board();
}

void o_ship_end::board() {
    // From here can_board() is false, so boarding cannot start twice and the offer is no longer
    // made in draw().
    ending = true;
    take_use();
    game.audio.stop_all();

    if (auto* interface = game.first<o_interface>()) interface->visible = false;
    show_joysticks(game, false);
    game.hero()->buttons.gui_visible = false;
    game.hero()->state = player_idle;

    room_transition(game, Room::rm_credits);
}

void o_ship_end::draw(Canvas& canvas) {
    draw_vapour(canvas);
    draw_self(canvas);
    draw_lamps(canvas);
    offer(can_board(), {.height = 300});
}

void o_ship_end::draw_vapour(Canvas& canvas) const {
    constexpr int life = 120;
    constexpr int interval = 15;
    for (const Vent& vent : vents) {
        for (int puff = 0; puff < life; puff += interval) {
            // Each vent has 120 / 15 = 8 puffs in flight, spaced evenly through one life. At age
            // 100 the puff with offset 30 is at (100 + 30) % 120 = 10, a twelfth of its way.
            const double spent = film::share((age + puff) % life, 0, life);
            // The angle depends on the puff and the vent but not on age, so a puff strays along a
            // straight line.
            const Vec2 stray = polar(30 * spent, puff * 10.0 + vent.at.y);
            canvas.sprite(sp_intro_puff, position() + vent.at + vent.reach * film::ease_out(spent) + stray,
                          {.scale = lerp(0.15, 0.7, spent), .angle = 70 * spent, .alpha = 0.55 * (1 - spent)});
        }
    }
}

void o_ship_end::draw_lamps(Canvas& canvas) const {
    const film::Lens ship{canvas, position()};
    for (const ShipLamp& lamp : lamps) {
        // The negative half of the sine is cut to 0. A lamp with period 80 peaks at step 20 and
        // stays at its dimmest from step 40 to 80.
        const double pulse = std::max(0.0, std::sin(radians(360.0 * age / lamp.period)));
        ship.glow(lamp.at, lamp.radius, lamp.colour, lerp(lamp.dimmest, 0.9, pulse));
    }
}

void o_event_hardcore_complete::collision(Instance& /*hero*/) {
    if (game.flow.hardcore()) game.achievements.count(Achievement::survivor);
    // Destroyed in any mode, so one touch is all that can count.
    destroy();
}

}  // namespace vk
