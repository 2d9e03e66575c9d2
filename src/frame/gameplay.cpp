/*
 * Keeps the controllers that surround play: `o_loading` waits a second, creates them, loads and
 * moves to a room, after which `o_gameplay` picks the music every step and saves at each room
 * start.
 */
#include "frame/gameplay.hpp"

#include "frame/save_file.hpp"
#include "frame/text.hpp"
#include "frame/transition.hpp"
#include "sounds.hpp"

namespace vk {

void begin_play(Game& game) {
    for (const Kind kind : {Kind::o_gameplay, Kind::o_interface, Kind::o_joystick, Kind::o_joystick_shooting}) {
        game.create_if_missing(kind);
    }
}

void end_play(Game& game) {
    game.destroy_all(Kind::o_gameplay);
    game.destroy_all(Kind::o_interface);
}

void o_gameplay::create() {
    game.flow.target_room = Room::none;
    game.flow.target_x = -1;
    game.flow.target_y = -1;
    if (!game.options.press_sound) game.audio.set_group_gain(SoundGroup::effects, 1);
}

void o_gameplay::step() {
    // Returning early leaves the music as it was at the death.
    if (game.hero_died()) return;
    const RoomKind room = game.room_info().kind;
    keep_playing(snd_main, room == RoomKind::level || room == RoomKind::boss);
    keep_playing(snd_room_rest, room == RoomKind::rest);
}

void o_gameplay::keep_playing(SoundId music, bool wanted) const {
    if (!wanted) {
        game.audio.stop(music);
    } else if (!game.audio.is_playing(music)) {
        game.audio.play(music, {.priority = 0, .loop = true});
    }
}

void o_gameplay::room_start() {
    game.create_if_missing(Kind::o_interface);
    SAVE(game);
}

void o_loading::step() {
    // Testing for equality makes this run once, though the timer keeps counting.
    if (++percent_timer != seconds(1)) return;
    begin_play(game);
    // Comes after `begin_play`, because `o_gameplay::create` clears `target_room` and would wipe
    // anything loaded into it.
    LOAD(game);
    room_transition(game, game.flow.load_room != Room::none ? game.flow.load_room : game.flow.target_room);
}

void o_loading::draw_gui(Canvas& canvas) {
    constexpr int title_delay = 10;
    // Closes a fifth of the gap at each draw: 0.2, 0.36, 0.488.
    if (percent_timer >= title_delay) percent_title = lerp(percent_title, 1, 0.2);
    font_set(canvas, FontId::title, HAlign::centre, VAlign::middle);
    canvas.text(game.gui_size / 2, game.language[Text::loading],
                {.scale = percent_title, .colour = colour::light_grey});
}

}  // namespace vk
