/*
 * Moves a carrier along a level track between left_pos and right_pos, taking riders and freight
 * with it. Each step moves it, stops it at an end and only then listens for a start by hand or a
 * call. The two kinds differ in the Drive and Freight tables they hand to the constructor.
 */
#include "world/lifts/carrier.hpp"

#include "sounds.hpp"
#include "world/lifts/call_button.hpp"
#include "world/lifts/trackwork.hpp"

namespace vk {
namespace {

constexpr Drive small_carrier{
    .reach = {-200, -220, 200, -110},
    .speed = 15,
    .engine = snd_cargo_engine,
    .arrival = snd_elevator_arrive,
    .lamp_height = 130,
    .lamp_scale = 2,
};

constexpr Drive large_carrier{
    .reach = {-300, -220, 300, -110},
    .speed = 6,
    .call_speed = 15,
    .engine = snd_elevator_engine,
    .engine_loops_when_called = false,
    .arrival = snd_elevator_arrive,
    .lamp_height = 130,
    .lamp_scale = 2.6,
};

constexpr Rect box_zone{-350, -320, 350, -110};
constexpr Freight small_freight{.hero_zone = {-350, -320, 350, -110}, .box_zone = box_zone, .takes_enemy = true};
constexpr Freight large_freight{.hero_zone = {-450, -320, 450, -110}, .box_zone = box_zone, .takes_enemy = true};

}  // namespace

void Carrier::read_settings(Settings& settings) {
    settings.read("left_pos", left_pos);
    settings.read("right_pos", right_pos);
}

void Carrier::step() {
    h_speed = stride(x, left_pos, right_pos);
    if (h_speed != 0) carry_riders();
    x += h_speed;
    run_machinery();
    stop_at_ends();
    turn_wheels();
    // Must follow stop_at_ends, which brings the carrier to rest on every step spent at an end and
    // would undo a start made just before it.
    if (start_requested() && (at_left() || at_right())) start_by_hand(at_right() ? -1 : 1);
    answer_call(-1);
}

void Carrier::carry_riders() const {
    for (const Kind lying : {Kind::o_mine, Kind::o_player_die}) cargo_coll_move(lying);
}

void Carrier::end_step() {
    carry_on_top(freight_);
}

void Carrier::stop_at_ends() {
    if (x > left_pos && x < right_pos) return;
    // Overshoot is taken back: with right_pos at 1000, an x of 1004 becomes 1000.
    x = x <= left_pos ? left_pos : right_pos;
    come_to_rest();
    // Calls send the carrier left, so the button comes out again only there.
    if (at_left()) reset_button();
}

/// The rig's animation is one turn of the wheels, a frame to the pixel.
void Carrier::turn_wheels() {
    // With 100 frames, an x of 250 shows frame 50.
    skeleton.set_frame(std::fmod(x, skeleton.frame_count()));
}

void Carrier::draw(Canvas& canvas) {
    constexpr double dist = 200;
    // Adding the mask's edges makes the track reach under the whole carrier at both stops.
    draw_track(canvas, left_pos + mask.left, right_pos + mask.right, y);
    draw_self(canvas);
    offer_ride(hero_at_controls() && hero_within(dist));
}

o_cargo::o_cargo(Game& game) : Carrier(game, small_carrier, small_freight) {}

o_cargo_large::o_cargo_large(Game& game) : Carrier(game, large_carrier, large_freight) {}

void o_cargo_large::read_settings(Settings& settings) {
    Carrier::read_settings(settings);
    settings.read("button", button);
}

}  // namespace vk
