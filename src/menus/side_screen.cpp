/*
 * Gives the screens off the main menu one shared step and draw, into which a derived screen fits
 * its easing, input and content through virtual hooks. Free functions start the menu music and
 * apply the volume flags.
 */
#include "menus/side_screen.hpp"

#include "frame/transition.hpp"
#include "sounds.hpp"

namespace vk {

void SideScreen::step() {
    slide.step();
    back.ease();
    ease();
    // Easing has already run, so buttons keep moving during a room change while input is ignored.
    if (!slide.takes_input() || game.changing_room()) return;

    if (back.tapped(game) || game.in_front(Key::Escape).pressed) {
        play_choice(game);
        room_transition(game, Room::rm_main_menu);
    } else {
        take_input();
    }
}

void SideScreen::draw_gui(Canvas& canvas) {
    draw_heading(canvas, game, heading_, slide);
    draw_content(canvas);
    back.draw(canvas, game, slide);
}

void start_menu_music(Game& game) {
    if (!game.audio.is_playing(snd_music_main_menu))
        game.audio.play(snd_music_main_menu, {.priority = 0, .loop = true});
}

void apply_volume_settings(Game& game) {
    // A set flag means muted, hence a gain of 0.
    game.audio.set_group_gain(SoundGroup::effects, game.options.press_sound ? 0 : 1);
    game.audio.set_group_gain(SoundGroup::music, game.options.press_music ? 0 : 1);
}

}  // namespace vk
