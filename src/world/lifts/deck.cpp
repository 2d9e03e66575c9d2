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

double Deck::ceiling_above(Vec2 from) const {
    double ceiling = 0;
    for (const Instance* solid : game.all_in(Shape(Rect{from.x - 1, 0, from.x + 1, from.y}), Kind::o_coll)) {
        ceiling = std::max(ceiling, solid->bbox().bottom);
    }
    return std::min(ceiling, from.y);
}

}  // namespace vk
