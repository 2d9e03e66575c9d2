#include "frame/save_warning.hpp"

#include <array>
#include <string_view>
#include <utility>

#include "art/levels.hpp"
#include "frame/text.hpp"

namespace vk {
namespace {

/// In English and in Russian.
constexpr std::array<std::string_view, 2> cannot_save{"The game cannot be saved", "Не удаётся сохранить игру"};

}  // namespace

void tell_if_saving_failed(Game& game, bool saved) {
    if (saved) {
        game.tell_of_failed_save = true;
    } else if (std::exchange(game.tell_of_failed_save, false)) {
        game.destroy_all(Kind::o_save_warning);
        game.create<o_save_warning>();
    }
}

void o_save_warning::draw_gui(Canvas& canvas) {
    constexpr int shown_steps = seconds(4);
    constexpr double from_top = 450;  // under the title of the main menu, over the hero's head in play
    constexpr Vec2 margins{120, 64};
    constexpr double fade = 0.1;

    // The clock stands still while a fade darkens the screen, so the message is never missed.
    if (!game.changing_room()) ++shown_for;
    alpha = approach(alpha, shown_for < shown_steps ? 1 : 0, fade);

    font_set(canvas, FontId::button, HAlign::centre, VAlign::middle);
    const std::string_view text = cannot_save.at(game.options.press_language ? 1 : 0);
    const Vec2 centre{game.gui_size.x / 2, from_top};
    canvas.nine_slice(sp_textbox, Rect::centred(centre, canvas.measure(text) + margins), {.alpha = 0.8 * alpha});
    canvas.text(centre, text, {.colour = colour::light_grey, .alpha = alpha});

    if (shown_for >= shown_steps && alpha == 0) destroy();
}

}  // namespace vk
