#include "world/lifts/deck.hpp"

namespace vk {

double Deck::stride(double from, double low_stop, double high_stop) const {
    return approach(from, dir < 0 ? low_stop : high_stop, move_speed) - from;
}

bool Deck::bears(const Instance& rider, double reach) const {
    return rider.overlaps(*this, {0, reach}) && !rider.overlaps(*this);
}

void Deck::elevator_coll_move(Instance& rider) const {
    // A rider comes to rest up to a pixel above the deck, which may be more than a trip's last move.
    if (v_speed != 0 && bears(rider, std::max(std::abs(v_speed), 1.0))) take_along(rider);
}

void Deck::elevator_coll_move(Kind riders) const {
    game.each(riders, [&](Instance& rider) { elevator_coll_move(rider); });
}

void Deck::cargo_coll_move(Kind riders) const {
    game.each(riders, [&](Instance& rider) {
        if (bears(rider)) take_along(rider);
    });
}

void Deck::take_along(Instance& rider) const {
    const Vec2 move{h_speed, v_speed};
    if (!rider.overlaps(Kind::o_coll, move)) rider.move_by(move);
}

namespace {

constexpr double foot = 5;  // half the width of what a rider stands on, and its height

}  // namespace

bool Deck::feet_within(const Instance& rider, const Rect& zone) const {
    const Vec2 feet = rider.position() - position();
    return zone.contains(feet + Vec2{-foot, -foot}) && zone.contains(feet + Vec2{foot, 0});
}

void Deck::carry_on_top(const Freight& freight) const {
    const Vec2 raised{0, freight.lift};
    Instance* hero = meeting(Kind::o_player, -raised);
    Instance* box = freight.box_zone ? meeting(Kind::o_box, -raised) : nullptr;
    Instance* enemy = freight.takes_enemy ? meeting(Kind::o_enemy_parent, -raised) : nullptr;
    // A pile of every kind that it looks for, all sunk into the deck, is left where it is.
    const auto sunk = [&](const Instance* rider) { return rider != nullptr && rider->overlaps(*this); };
    if (sunk(hero) && (!freight.box_zone || sunk(box)) && (!freight.takes_enemy || sunk(enemy))) return;

    const auto in_zone = [&](const Instance& rider, const Rect& zone, double below) {
        return Rect{rider.x - foot, rider.y - foot, rider.x + foot, rider.y + below}.overlaps(zone.moved(position()));
    };
    if (enemy != nullptr) take_along(*enemy);
    if (hero != nullptr && in_zone(*hero, freight.hero_zone, 0)) take_along(*hero);
    if (box != nullptr && in_zone(*box, *freight.box_zone, foot)) take_along(*box);
}

double Deck::ceiling_above(Vec2 from) const {
    double ceiling = 0;
    for (const Instance* solid : game.all_in(Shape(Rect{from.x - 1, 0, from.x + 1, from.y}), Kind::o_coll)) {
        ceiling = std::max(ceiling, solid->bbox().bottom);
    }
    return std::min(ceiling, from.y);
}

}  // namespace vk
