/*
 * Moves a box through its step, from falling and riding through landing to making way for the
 * hero, and leaves the check of its health to Breakable::step at the end. A brittle box differs
 * only in the stuff and skin that create gives it, from a setting that has to be read before.
 * Respawners make new boxes when a step begins with none left.
 */
#include "world/breakables/box.hpp"

#include "art/combat.hpp"
#include "hero/dust.hpp"
#include "sounds.hpp"
#include "world/breakables/stuff.hpp"

namespace vk {
namespace {

constexpr std::array panels{sp_box_part_1, sp_box_part_2, sp_box_part_3, sp_box_part_4};
constexpr Stuff panelling{3, attachment::box_break, false, panels, sp_box_part_2, std::span(panels).last(2)};
// Its brackets are the steel box's.
constexpr std::array boards{sp_brittle_box_part_1, sp_brittle_box_part_2, sp_brittle_box_part_3, sp_box_part_2};
constexpr Stuff boarding{3, attachment::box_break, false, boards, sp_brittle_box_part_2, std::span(boards).last(2)};
constexpr Falloff falloff{2000, 500};

}  // namespace

o_box::o_box(Game& game) : Breakable(game, panelling) {}

void o_box::read_settings(Settings& settings) {
    settings.read("brittle", brittle);
}

void o_box::create() {
    if (!brittle) return;
    // Both stuffs have 3 health, so the hp set by the constructor still fits.
    make_of(boarding);
    skeleton.set_skin(skin::brittle);
}

void o_box::step() {
    fall_and_move();
    notice_landing();
    yield_to_hero();
    // Last, because it may destroy the box.
    Breakable::step();
}

void o_box::fall_and_move() {
    constexpr double grv = 3;
    v_speed += grv;
    stop_vertically_at(Kind::o_coll_oneway);
    ride({Kind::o_elevator, Kind::o_elevator_large});
    stop_vertically_at(Kind::o_cargo);
    collision(Kind::o_coll);
}

void o_box::notice_landing() {
    const bool was_grounded = grounded_;
    grounded_ = overlaps(Kind::o_coll, {0, 1}) || overlaps(Kind::o_coll_door, {0, 1});
    // Only the change from air to ground counts, and since grounded_ starts false, a box placed on
    // the floor also thuds once.
    if (!grounded_ || was_grounded) return;
    skeleton.restart(anim::hit);
    play_while_hero_lives(snd_box_landing, falloff);
    heavy_landing_dust(game, position());
}

void o_box::yield_to_hero() {
    constexpr double move_speed = 2;
    const double reach = sprite_width() / 2 + 20;
    if (game.collision_line({x, y - 100}, {x + reach, y - 50}, Kind::o_player) != nullptr) {
        // The hero is on the right, so the box gains speed to the left, 2 for each step that finds
        // him there.
        h_speed -= move_speed;
    } else if (game.collision_line({x - reach, y - 100}, {x, y - 50}, Kind::o_player) != nullptr) {
        h_speed += move_speed;
    } else {
        h_speed = 0;
    }
}

void o_box::break_apart() {
    play_while_hero_lives(snd_box_break, falloff);
    shatter();
}

void BoxRespawner::step() {
    // The two chutes of the last level.
    constexpr std::array<Vec2, 2> chutes{{{32641, 251}, {33390, 251}}};
    if (!wanted_) return;
    if (is(Kind::o_box_create)) {
        game.create<o_box>(position());
    } else {
        // The other kind ignores its own position and fills both chutes.
        for (const Vec2 chute : chutes) game.create<o_box>(chute);
    }
}

}  // namespace vk
