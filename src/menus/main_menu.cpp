/*
 * Runs the home screen as a small state machine on popup. step() eases the widgets, then gives the
 * input to the method for the page that is showing; open() changes the page and restarts the
 * slide, and draw_gui() draws by the same popup. Choices that leave the room end in visit(), which
 * sets click and so shuts out further input.
 */
#include "menus/main_menu.hpp"

#include "art/hero.hpp"
#include "art/menus.hpp"
#include "enemies/boss_music.hpp"
#include "frame/gameplay.hpp"
#include "frame/save_file.hpp"
#include "frame/transition.hpp"
#include "hero/skins.hpp"
#include "menus/side_screen.hpp"
#include "sounds.hpp"

namespace vk {
namespace {

// The order must match the labels given to rows in create(), because a tap comes back as an index.
enum Row { continue_row, new_game_row, settings_row, achievements_row, credits_row };

struct Difficulty {
    SpriteId picture;
    Text name;
    Text description;
    o_main_menu::Page confirmation;
};

// Indexed by difficulty, with the numbers that start_new_game() takes: 0 for normal, 1 for
// hardcore.
constexpr std::array difficulties{
    Difficulty{sp_ui_dif_normal, Text::normal, Text::normal_description, o_main_menu::Page::confirm_normal},
    Difficulty{sp_ui_dif_hardcore, Text::hardcore, Text::hardcore_description, o_main_menu::Page::confirm_hardcore},
};

constexpr Vec2 button_reach{300, 100};

}  // namespace

void o_main_menu::create() {
    end_play(game);
    // The menu shows a hero with its own skeleton, so a player left over from a game would be a
    // second one.
    game.destroy_all(Kind::o_player);
    game.audio.stop(snd_main);
    game.audio.stop(snd_room_rest);

    // Must come before the volume, the language and the rows, which are set up from what is read
    // here.
    read_keys(game, {KeyGroup::game, KeyGroup::settings, KeyGroup::progress});
    apply_volume_settings(game);
    language_rus(game);
    boss_music_control(game);
    alarm[0] = menu_music_delay;

    skeleton.play(anim::idle);
    LOAD_SKIN(*this);

    const TextTable& text = game.language;
    rows = ButtonColumn({game.gui_size.x / 2, game.gui_size.y - 540}, button_reach,
                        {text[Text::continue_game], text[Text::new_game], text[Text::settings],
                         text[Text::achievements], text[Text::credits]});
    // Despite its name, new_game is true once a game has been started, as start_new_game() sets
    // it. Without one there is nothing to continue. The other rows must keep their indexes, since
    // take_rows() counts the hidden one.
    if (!game.flow.new_game) rows.hide_top_row();
    answers = answer_column(game);
}

void o_main_menu::on_alarm(int /*number*/) {
    start_menu_music(game);
    if (game.platform.on_windows()) game.centre_window = true;
}

void o_main_menu::step() {
    percent_out = approach(percent_out, 0, 0.03);
    slide.step();
    rows.ease();
    answers.ease();
    skins.ease();
    back.ease();
    for (MenuButton& button : difficulty_buttons) button.ease();
    // The easing above goes on while the room changes; only the input stops.
    if (click || game.changing_room()) return;

    switch (popup) {
        case Page::rows: take_rows(); break;
        case Page::difficulty: take_difficulty(); break;
        // Both confirmation pages come here.
        default: take_answer();
    }
}

void o_main_menu::open(Page page) {
    play_choice(game);
    popup = page;
    // A fresh slide plays the entrance again and holds back input, so that the tap which opened a
    // page doesn't also press something on it.
    slide = {};
    // The answers slide in without a wait; take_answer() passes delays of its own to hold back
    // input.
    if (page == Page::confirm_normal || page == Page::confirm_hardcore) slide.rows_delay = 0;
}

void o_main_menu::take_rows() {
    if (!slide.takes_input()) return;
    if (skins.tapped(game)) visit(Room::rm_skins);

    // No tap becomes -1, which matches no row.
    switch (rows.tapped(game).value_or(-1)) {
        case continue_row: continue_game(); break;
        case new_game_row: open(Page::difficulty); break;
        case settings_row: visit(Room::rm_settings); break;
        case achievements_row: visit(Room::rm_achivments); break;
        case credits_row: visit(Room::rm_credits); break;
        default: break;
    }
}

void o_main_menu::take_difficulty() {
    if (!slide.takes_input()) return;
    if (back.tapped(game)) open(Page::rows);

    for (const int difficulty : {0, 1}) {
        // The area is where the button comes to rest, without the slide that draw_difficulties()
        // adds to it.
        const Rect area = Rect::centred(difficulty_place(difficulty), button_reach);
        if (difficulty_buttons[difficulty].tapped(game, area)) open(difficulties[difficulty].confirmation);
    }
}

void o_main_menu::take_answer() {
    constexpr int tap_delay = 15;
    constexpr int key_delay = 20;

    std::optional<int> answer;
    if (slide.takes_input(tap_delay)) answer = answers.tapped(game);
    // A key is looked at only when there was no tap, and only after the longer delay, so for a
    // while taps alone count.
    if (!answer && slide.takes_input(key_delay)) answer = answers.keyed(game);

    // An empty answer equals neither of the two, and the page stays as it is.
    if (answer == answer_no) open(Page::difficulty);
    if (answer == answer_yes) start_new_game(popup == Page::confirm_hardcore ? 1 : 0);
}

void o_main_menu::visit(Room room) {
    click = true;
    play_choice(game);
    room_transition(game, room);
}

void o_main_menu::continue_game() {
    game.audio.stop(snd_music_main_menu);
    begin_play(game);
    LOAD(game);
    // Read after LOAD(), so that it is the room of the loaded game.
    visit(game.flow.target_room);
}

// Skins and settings have sections of their own, which outlive every game.
void o_main_menu::start_new_game(int difficulty) {
    game.audio.stop(snd_music_main_menu);
    game.save_file.remove_section(section::achievements);
    game.save_file.remove_section(section::savegame);
    begin_play(game);

    game.flow.game_difficulty = difficulty;
    game.flow.new_game = true;
    // Removing the section clears only what was saved; the progress in memory would otherwise
    // carry over into the new game.
    game.achievements.progress = {};
    // Written after the fields above are set, so that the save holds the new game's values.
    write_keys(game, {KeyGroup::game});
    visit(Room::rm_intro);
}

Vec2 o_main_menu::difficulty_place(int difficulty) const {
    // On a screen 1920 wide the buttons stand at 660 and 1260.
    return {game.gui_size.x / 2 + (difficulty == 0 ? -300 : 300), game.gui_size.y - 440};
}

void o_main_menu::draw_gui(Canvas& canvas) {
    const double lowered_by = game.gui_size.y * slide.rows_away;
    if (popup == Page::rows) {
        draw_title(canvas);
        rows.draw(canvas, lowered_by);
        skins.draw(canvas, game, slide);
    } else if (popup == Page::difficulty) {
        draw_heading(canvas, game, Text::select_difficulty, slide);
        draw_difficulties(canvas);
        back.draw(canvas, game, slide);
    } else {
        // Question and answers are lowered by the same half distance, so they move as one.
        draw_question(canvas, game, popup == Page::confirm_normal ? Text::confirm_normal : Text::confirm_hardcore,
                      lowered_by / 2);
        answers.draw(canvas, lowered_by / 2);
    }
    // Drawn last, so that the black covers the whole menu.
    canvas.rectangle(Rect::sized({}, game.gui_size), black, percent_out);
}

void o_main_menu::draw_title(Canvas& canvas) const {
    constexpr Colour ember = Colour::rgb(0xff8a2b);
    constexpr Colour snow = Colour::rgb(0xe4eef8);
    constexpr Colour ice = Colour::rgb(0x3cc4bd);

    const double middle = game.gui_size.x / 2;
    const double scale = slide.percent_title;
    canvas.sprite(sp_ui_title_crest, {middle, 185}, {.scale = scale});
    draw_menu_text(canvas, FontId::huge, {middle, 120}, "VORN", scale, ember);
    draw_menu_text(canvas, FontId::huge, {middle, 250}, "KELMARA", scale, snow);
    // The width is taken at full scale, so the "2" grows in its final place while the word is
    // still growing. For a word 800 wide it stands 450 right of the middle.
    const double word_end = middle + canvas.measure("KELMARA").x / 2;
    draw_menu_text(canvas, FontId::huge, {word_end + 50, 280}, "2", 0.7 * scale, ice);
}

void o_main_menu::draw_difficulties(Canvas& canvas) const {
    for (const int index : {0, 1}) {
        const Difficulty& difficulty = difficulties[index];
        const Vec2 at = difficulty_place(index) + Vec2{0, game.gui_size.y * slide.rows_away};
        canvas.sprite(difficulty.picture, at - Vec2{0, 200});
        difficulty_buttons[index].draw(canvas, at, game.language[difficulty.name]);

        // Set anew for each description, as drawing the button above may leave another font or
        // alignment behind.
        font_set(canvas, FontId::small, HAlign::centre, VAlign::top);
        draw_text_outline(canvas, at + Vec2{0, 90}, game.language[difficulty.description],
                          {.colour = colour::light_grey, .wrap = 500, .line_height = 40});
    }
}

}  // namespace vk
