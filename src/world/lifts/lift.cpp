/*
 * Drives a cabin between two stops. A step moves riders and cabin together through travel(),
 * settles the cabin at a stop, and only then looks at start requests and calls. Derived lifts
 * alter the virtual hooks for riders, starting and prompts, and keep this order.
 */
#include "world/lifts/lift.hpp"

#include "hero/player.hpp"
#include "sounds.hpp"
#include "world/lifts/call_button.hpp"
#include "world/lifts/trackwork.hpp"

namespace vk {
namespace {

constexpr Drive small_lift{
    .reach = {-100, -150, 100, -30},
    .speed = 8,
    .call_speed = 8,
    .engine = snd_elevator_engine,
    .engine_loops = false,
    .engine_loops_when_called = false,
    .arrival = snd_elevator_arrive,
    .lamp_scale = 1.6,
    .hitch_height = 410,
};

}  // namespace

void Lift::read_settings(Settings& settings) {
    settings.read("up_pos", up_pos);
    settings.read("down_pos", down_pos);
    settings.read("button", button);
}

void Lift::create() {
    Vehicle::create();
    // Measured from the cabin's top at its upper stop, not from where it starts, so one value
    // serves the whole trip.
    ceiling_ = ceiling_above({x, up_pos + mask.top});
}

void Lift::step() {
    travel(stride(y, up_pos, down_pos));
    stop_at_ends();
    // By now stop_at_ends() has put y exactly on a stop it reached, which the equality tests below
    // depend on.
    if (start_requested()) {
        if (at_bottom()) {
            go_up();
        } else if (at_top() && may_go_down()) {
            start_by_hand(1);
        }
    }
    answer_call(1);
}

void Lift::travel(double distance) {
    v_speed = distance;
    if (v_speed != 0) carry_riders();
    y += v_speed;
    image_speed = moving() ? 0.5 : 0;
    run_machinery();
}

void Lift::carry_riders() {
    if (o_player* hero = game.hero()) carry_hero(*hero);
    for (const Kind riders : {Kind::o_enemy_parent, Kind::o_box, Kind::o_player_die}) elevator_coll_move(riders);
    carry_planted(Kind::o_mine);
}

void Lift::carry_hero(o_player& hero) const {
    // The cabin keeps a jumping hero with it, but must not pluck him off a landing that it is nearing.
    constexpr double jump_reach = 280;
    // A hero jumping 200 above the deck still gets the full move; once on solid ground, he is
    // taken only from within this step's move, 8 at speed 8.
    if (bears(hero, jump_reach) && !on_solid_ground(hero)) return take_along(hero);
    elevator_coll_move(hero);
}

void Lift::carry_planted(Kind devices) const {
    game.each(devices, [&](Instance& device) {
        // Unlike bears(), this accepts a device already sunk into the deck, and it moves the
        // device without a wall test.
        if (device.overlaps(*this, {0, std::max(std::abs(v_speed), 1.0)})) device.y += v_speed;
    });
}

void Lift::stop_at_ends() {
    // A resting cabin passes this test on every step, so the result of come_to_rest() decides
    // whether the button is reset.
    if (y <= up_pos) {
        y = up_pos;
        if (come_to_rest()) reset_button();
    } else if (y >= down_pos) {
        y = down_pos;
        if (come_to_rest()) jolt_riders();
    }
}

void Lift::jolt_riders() const {
    constexpr double hop = -10;
    if (hero_within(500)) game.hero()->v_speed = hop;
    game.each<Actor>(Kind::o_box, [&](Actor& box) {
        if (distance_to(box) <= 350) box.v_speed = hop;
    });
}

void Lift::draw(Canvas& canvas) {
    draw_guide_rails(canvas, {x + mask.left, ceiling_, x + mask.right, down_pos + mask.bottom});
    draw_cable(canvas, {x, y - drive.hitch_height}, ceiling_);
    draw_self(canvas);
    offer_ride(hero_at_controls() && invites());
}

o_elevator::o_elevator(Game& game) : Lift(game, small_lift) {}

void o_elevator::carry_riders() {
    Lift::carry_riders();
    carry_planted(Kind::o_turret);
}

}  // namespace vk
