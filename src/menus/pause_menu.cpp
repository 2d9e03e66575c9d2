/*
 * Runs the pause menu as one object that swaps pages: the rows, or a question asked by one of
 * them. step() advances the slide and then passes Escape or a chosen button to resume(), open(),
 * load_save() or quit_to_main_menu(). Confirming a question sets click, after which step() only
 * animates. The freeze begins in step(), ends on resuming and is abandoned on leaving.
 */
#include "menus/pause_menu.hpp"

#include "enemies/boss_music.hpp"
#include "frame/gameplay.hpp"
#include "frame/transition.hpp"
#include "hero/joystick.hpp"
#include "hero/player.hpp"
#include "sounds.hpp"

namespace vk {

void o_pause::create() {
    game.flow.load_room = Room::none;
    open(Page::rows);
}

void o_pause::open(Page page) {
    menu_selected = page;
    // Starts the rows' slide afresh but carries percent_title over, so the heading does not slide
    // in again when the page changes.
    slide = {.rows_delay = 0, .percent_title = slide.percent_title};

    const TextTable& text = game.language;
    buttons = page != Page::rows
                  ? answer_column(game)
                  : ButtonColumn(game.gui_size / 2 - Vec2{0, ButtonColumn::spacing}, {400, 80},
                                 {text[Text::continue_game], text[Text::load_save], text[Text::main_menu]});
}

void o_pause::step() {
    slide.step();
    buttons.ease();
    if (click) return;

    // Tested in each step rather than once in create(), so a menu opened during a room change
    // takes hold when the change is over.
    if (!freeze.holds() && !game.changing_room()) {
        freeze.begin();
        game.audio.play(snd_pause, {.pitch = 1.1});
    }
    // Escape resumes from a question page too, and does not wait for the slide as the buttons do.
    if (!game.controls.click && game.in_front(Key::Escape).pressed) {
        game.controls.click = true;
        game.audio.play(snd_pause, {.pitch = 0.9});
        resume();
    } else if (slide.takes_input(menu_selected == Page::rows ? 20 : 15)) {
        take_choice();
    }
}

void o_pause::take_choice() {
    const std::optional<int> tapped = buttons.tapped(game);
    // The tap is kept apart from the key, because only a choice made by touch hides the touch
    // controls.
    const std::optional<int> row = tapped ? tapped : buttons.keyed(game);
    if (!row) return;
    play_choice(game);

    // Row 0 resumes; the others become the page of the same number, so row 2 opens
    // Page::main_menu.
    if (menu_selected == Page::rows) {
        *row == 0 ? resume() : open(static_cast<Page>(*row));
    } else if (*row == answer_no) {
        open(Page::rows);
    } else {
        click = true;
        freeze.abandon();
        if (tapped) hide_touch_controls();
        menu_selected == Page::load_save ? load_save() : quit_to_main_menu();
    }
}

void o_pause::resume() {
    freeze.end();
    destroy();
}

void o_pause::hide_touch_controls() {
    show_joysticks(game, false);
    if (o_player* hero = game.hero()) hero->buttons.gui_visible = false;
}

void o_pause::load_save() {
    boss_music_control(game);
    end_play(game);
    // Notes the room being left before the move to rm_loading; create() had cleared it to
    // Room::none.
    game.flow.load_room = game.room();
    room_transition(game, Room::rm_loading);
    destroy();
}

// The menu stays up, over the running world, until the room changes.
void o_pause::quit_to_main_menu() {
    if (Instance* interface = game.first(Kind::o_interface)) interface->visible = false;
    room_transition(game, Room::rm_main_menu);
}

void o_pause::draw_gui(Canvas& canvas) {
    const double lowered_by = 1.5 * game.gui_size.y * slide.rows_away;
    freeze.draw(canvas);
    draw_shade(canvas, game);
    draw_heading(canvas, game, Text::pause, slide);
    if (menu_selected != Page::rows) {
        const Text question = menu_selected == Page::load_save ? Text::confirm_load : Text::confirm_main_menu;
        draw_question(canvas, game, question, lowered_by);
    }
    buttons.draw(canvas, lowered_by);
}

}  // namespace vk
