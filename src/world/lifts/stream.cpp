/*
 * Keeps an endless column of large cabins running through a room's shaft. The spawner holds the
 * direction and a timer, and the table holds each room's place and speed. Cabins and arrows ask
 * for the direction every step, so when the button reverses the spawner, they all follow without
 * being told.
 */
#include "world/lifts/stream.hpp"

#include "art/frame.hpp"
#include "art/lifts.hpp"
#include "sounds.hpp"
#include "world/lifts/trackwork.hpp"

namespace vk {
namespace {

constexpr std::array streams{
    Stream{.room = Room::rm_level_9, .x = 5480, .top = 500, .speed = 8, .bottom = 12000},
    Stream{.room = Room::rm_level_24, .x = 26047, .top = 700, .speed = 6},
};

}  // namespace

const Stream* stream_of(Room room) {
    const auto* stream = std::ranges::find(streams, room, &Stream::room);
    // The pointer leads into a static table, so callers may keep it; null means the room has no
    // stream.
    return stream == streams.end() ? nullptr : stream;
}

int stream_direction(const Game& game) {
    const auto* spawner = game.first<o_coll_event_elevators>();
    // Without a spawner the stream counts as running down.
    return spawner == nullptr ? 1 : spawner->e_dir;
}

void o_coll_event_elevators::step() {
    const Stream* stream = stream_of(game.room());
    if (stream == nullptr) return;
    // The chain runs at the cabins' own speed, so they seem fixed to it.
    chain_run_ += e_dir * stream->speed;
    if (++timer_create < seconds(6)) return;
    timer_create = 0;
    // The bottom is read only while running up, and reverse() refuses to turn a stream that has
    // none. Setting e_dir to -1 elsewhere would break that.
    game.create(Kind::o_elevator_large, {stream->x, e_dir > 0 ? stream->top : *stream->bottom});
}

void o_coll_event_elevators::reverse() {
    const Stream* stream = stream_of(game.room());
    // The wait starts over even where the direction cannot change, so a press delays the next
    // cabin by up to six seconds.
    timer_create = 0;
    if (stream != nullptr && stream->bottom) e_dir = -e_dir;
}

void o_coll_event_elevators::draw(Canvas& canvas) {
    constexpr double cabin_half_width = 280;
    const Stream* stream = stream_of(game.room());
    if (stream == nullptr) return;
    const Rect shaft{stream->x - cabin_half_width, 0, stream->x + cabin_half_width, game.room_size().y};
    draw_guide_rails(canvas, shaft);
    draw_upright(canvas, sp_lift_chain, {stream->x, chain_run_}, shaft.top, shaft.bottom);
}

void o_elevator_large_button::act() {
    // When this alarm runs out, on_alarm() releases the button.
    alarm[0] = 40;
    game.audio.play(snd_switch_elevator);
    game.each<o_coll_event_elevators>([](o_coll_event_elevators& spawner) { spawner.reverse(); });
}

void o_screen_arrow::read_settings(Settings& settings) {
    settings.ignore("anim");
    settings.ignore("box");
}

void o_screen_arrow::create() {
    image_speed = 0.5;
    fake_light_ini(*this, sp_light, 1.5, 1.5, Colour::rgb(0x00ffff), 0.5);
}

void o_screen_arrow::step() {
    const bool down = stream_direction(game) > 0;
    skeleton.set_attachment(slot::n2, down ? attachment::n6 : attachment::n5);
    skeleton.play(down ? anim::arrow_down : anim::arrow_up);
}

}  // namespace vk
