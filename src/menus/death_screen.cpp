/*
 * Offers one choice after a death: reload the saved game or leave for the main menu. step() waits
 * until the slide takes input, then acts on a tap or, failing that, a key; click shuts out further
 * choices, so that only one transition starts.
 */
#include "menus/death_screen.hpp"

#include "enemies/boss_music.hpp"
#include "frame/save_file.hpp"
#include "frame/transition.hpp"

namespace vk {

void o_death_screen::create() {
    game.destroy_all(Kind::o_interface);
    boss_music_control(game);

    rows = ButtonColumn(game.gui_size / 2 - Vec2{0, ButtonColumn::spacing}, {400, 80},
                        {game.language[Text::play_again], game.language[Text::main_menu]});
    // The row that is left must still answer as 1, because step() takes 0 for playing again.
    if (game.flow.hardcore()) rows.hide_top_row();
}

void o_death_screen::step() {
    slide.step();
    rows.ease();
    if (click || !slide.takes_input()) return;

    const std::optional<int> tapped = rows.tapped(game);
    const std::optional<int> row = tapped ? tapped : rows.keyed(game);
    if (!row) return;

    click = true;
    play_choice(game);
    // An empty optional doesn't equal 0, so a choice made by key leaves the stick alone.
    if (tapped == 0) game.controls.JOYSTICK_SHOOT_X = game.controls.JOYSTICK_SHOOT_Y = 0;
    *row == 0 ? play_again() : give_up();
}

void o_death_screen::play_again() {
    LOAD(game);
    // Read after LOAD(), so that it is the room of the loaded game.
    room_transition(game, game.flow.target_room);
}

void o_death_screen::give_up() {
    if (game.flow.hardcore()) {
        game.save_file.remove_section(section::savegame);
        commit_save(game);
    }
    room_transition(game, Room::rm_main_menu);
}

void o_death_screen::draw_gui(Canvas& canvas) {
    constexpr Colour blood = Colour::bgr(3946982);
    draw_shade(canvas, game);
    draw_heading(canvas, game, Text::game_over, slide, blood);
    rows.draw(canvas, 1.5 * game.gui_size.y * slide.rows_away);
}

}  // namespace vk
