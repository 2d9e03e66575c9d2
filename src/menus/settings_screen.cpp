/*
 * Shows four toggle buttons and flips the matching flag in game.options when one is tapped. The
 * row number picks both the entry in switches and the text in labels(), so the two must keep the
 * same order. The flag is written out after each flip, and then volumes, language and labels are
 * brought up to date.
 */
#include "menus/settings_screen.hpp"

#include "frame/save_file.hpp"

namespace vk {
namespace {

struct Switch {
    std::string_view key;
    // A pointer to member, so the same lines can flip whichever flag the row stands for.
    bool Options::*value;
};

constexpr std::array switches{
    Switch{"press_language", &Options::press_language},
    Switch{"press_sound", &Options::press_sound},
    Switch{"press_music", &Options::press_music},
    Switch{"press_graphics", &Options::press_graphics},
};

// A language is named in itself, so that whoever lands in the wrong one finds the way back.
std::vector<std::string> labels(const Game& game) {
    const TextTable& text = game.language;
    const Options& options = game.options;
    // A set flag reads as off for sound and music, and as low for graphics.
    return {
        text[Text::language_label] + (options.press_language ? "Русский" : "English"),
        text[Text::sound_label] + text[options.press_sound ? Text::off : Text::on],
        text[Text::music_label] + text[options.press_music ? Text::off : Text::on],
        text[Text::graphics_label] + text[options.press_graphics ? Text::low : Text::high],
    };
}

}  // namespace

void o_settings::create() {
    read_keys(game, {KeyGroup::settings});
    rows = ButtonColumn({game.gui_size.x / 2, game.gui_size.y - 540}, {300, 100}, labels(game));
}

void o_settings::take_input() {
    const std::optional<int> tapped = rows.tapped(game);
    if (!tapped) return;

    const Switch& setting = switches.at(*tapped);
    play_choice(game);
    game.options.*setting.value = !(game.options.*setting.value);
    write_keys(game, {setting.key});

    apply_volume_settings(game);
    // Runs before the relabelling, because labels() takes its words from game.language.
    language_rus(game);
    for (int row = 0; const std::string& label : labels(game)) rows.relabel(row++, label);
}

void o_settings::draw_content(Canvas& canvas) {
    rows.draw(canvas, game.gui_size.y * slide.rows_away);
}

}  // namespace vk
