/*
 * Runs the freight lift in one of two ways, chosen by room: as an ordinary lift with two stops, or
 * as a cabin that takes its direction and speed from the room's stream and passes no stop test.
 */
#include "world/lifts/large_lift.hpp"

#include "sounds.hpp"
#include "world/lifts/stream.hpp"

namespace vk {
namespace {

constexpr Drive large_lift{
    .reach = {-100, -150, 100, 0},
    .speed = 6,
    .call_speed = 6,
    .engine = snd_elevator_engine,
    .arrival = snd_elevator_arrive,
    .lamp_scale = 2.2,
    .hitch_height = 500,
};

constexpr std::array rooms_with_stops{Room::rm_level_8, Room::rm_level_11, Room::rm_level_14, Room::rm_level_21,
                                      Room::rm_room_boss_2};

}  // namespace

o_elevator_large::o_elevator_large(Game& game) : Lift(game, large_lift) {}

bool o_elevator_large::has_stops() const {
    return std::ranges::count(rooms_with_stops, game.room()) > 0;
}

void o_elevator_large::step() {
    if (has_stops()) return Lift::step();
    // Read afresh each step, so reversing the stream turns the cabins already under way as well.
    if (const Stream* stream = stream_of(game.room())) {
        dir = stream_direction(game);
        move_speed = stream->speed;
    }
    travel(dir * move_speed);
}

void o_elevator_large::draw(Canvas& canvas) {
    if (has_stops()) return Lift::draw(canvas);
    draw_self(canvas);
}

}  // namespace vk
