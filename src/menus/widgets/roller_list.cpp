/*
 * Keeps a chosen entry and draws it with up to two neighbours on either side. The choice jumps at
 * once when roll moves it, while the drawn position trails behind in selectedAnim, so the names
 * glide past the middle.
 */
#include "menus/widgets/roller_list.hpp"

#include "art/menus.hpp"

namespace vk {
namespace {

/// By distance from the highlight.
struct Emphasis {
    double scale;
    double plate_alpha;
    double name_alpha;
    Colour colour;
};

constexpr std::array emphases{
    Emphasis{1.2, 0.8, 1, colour::pressed},
    Emphasis{1, 0.5, 0.5, colour::light_grey},
    Emphasis{1, 0.2, 0.2, colour::light_grey},
};
// Derived from the table, so a further line in it also draws one more entry on each side and keeps
// the lookup in range.
constexpr int neighbours = emphases.size() - 1;

}  // namespace

bool RollerList::roll(Game& game) {
    constexpr double band_width = 750;
    constexpr double margin = 180;
    constexpr double gap = 70;

    const double height = game.gui_size.y;
    const Touch& touch = game.input.touch();
    // The touch bands leave the highlight itself dead: on a screen 1080 high, 610 to 900 moves
    // down and 180 to 470 moves up.
    const bool down =
        game.in_front(Key::S).pressed || touch.pressed_in({0, height / 2 + gap, band_width, height - margin});
    const bool up = game.in_front(Key::W).pressed || touch.pressed_in({0, margin, band_width, height / 2 - gap});
    if (up == down) return false;

    // Adding size() keeps the sum from going negative, as % would keep the sign: from 0 of 5, up
    // gives (0 + 5 - 1) % 5 = 4. The list must not be empty here.
    selected = (selected + size() + (down ? 1 : -1)) % size();
    play_move(game);
    return true;
}

void RollerList::draw(Canvas& canvas, const Game& game, const SlideIn& slide) const {
    constexpr double spacing = 110;
    const double percent_name = lerp(50, -game.gui_size.x, slide.rows_away);

    font_set(canvas, FontId::row, HAlign::left, VAlign::middle);
    // The range is cut at the ends and does not wrap: with entry 0 chosen, only 0, 1 and 2 are
    // drawn.
    for (int index = std::max(selected - neighbours, 0); index <= std::min(selected + neighbours, size() - 1);
         ++index) {
        draw_entry(canvas, index, {percent_name, game.gui_size.y / 2 + (index - selectedAnim) * spacing});
    }
}

void RollerList::draw_entry(Canvas& canvas, int index, Vec2 at) const {
    const Entry& entry = entries[index];
    const auto& [scale, plate_alpha, name_alpha, colour] = emphases.at(std::abs(index - selected));
    const double width = canvas.measure(entry.name).x;

    const Rect plate = Rect::sized(at - Vec2{100, 42 * scale}, Vec2{width + 150, 84} * scale);
    canvas.nine_slice(sp_ui_selected_bg, plate, {.alpha = plate_alpha});
    canvas.text(at, entry.name, {.scale = scale, .colour = colour, .alpha = name_alpha});
    canvas.sprite(sp_ui_checkbox, at + Vec2{(width + 120) * scale, 0},
                  {.frame = static_cast<double>(entry.mark), .scale = scale, .alpha = name_alpha});
}

}  // namespace vk
