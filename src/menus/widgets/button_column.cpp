/*
 * Lays out a column of buttons and reports which row was chosen, by touch or by key. Both ways and
 * the drawing start at first_row, so a hidden top row keeps its number but can be neither seen nor
 * chosen.
 */
#include "menus/widgets/button_column.hpp"

#include "interface/lettering.hpp"

namespace vk {

ButtonColumn::ButtonColumn(Vec2 top, Vec2 reach, const std::vector<std::string>& labels) {
    for (const std::string& label : labels) {
        // size() is read before the row is added, so the rows stand 0, 110, 220 and so on below
        // the top.
        rows.push_back({label, Rect::centred(top + Vec2{0, spacing * size()}, reach), {}});
    }
}

void ButtonColumn::ease() {
    for (Row& row : rows) row.button.ease();
}

std::optional<int> ButtonColumn::tapped(const Game& game) {
    for (int row = first_row; row < size(); ++row) {
        if (rows[row].button.tapped(game, rows[row].area)) return row;
    }
    return std::nullopt;
}

std::optional<int> ButtonColumn::keyed(Game& game) {
    const int move = static_cast<int>(game.in_front(Key::S).pressed) - static_cast<int>(game.in_front(Key::W).pressed);
    // S and W together cancel out, and the choice stops at the ends without a sound. The clamp
    // needs at least one row that is not hidden.
    const int moved_to = std::clamp(pause_selected + move, first_row, size() - 1);
    if (moved_to != pause_selected) play_move(game);
    pause_selected = moved_to;
    return game.in_front(Key::Space).pressed ? std::optional(pause_selected) : std::nullopt;
}

void ButtonColumn::draw(Canvas& canvas, double lowered_by) const {
    for (int row = first_row; row < size(); ++row) {
        rows[row].button.draw(canvas, rows[row].area.centre() + Vec2{0, lowered_by}, rows[row].label);
    }
}

ButtonColumn answer_column(const Game& game) {
    // The order must match answer_no and answer_yes. With no first, Space alone answers no.
    return {game.gui_size / 2, {300, 80}, {game.language[Text::no], game.language[Text::yes]}};
}

void draw_question(Canvas& canvas, const Game& game, Text question, double lowered_by) {
    constexpr double margin = 120;
    constexpr double height = 160;

    const std::string& text = game.language[question];
    font_set(canvas, FontId::row, HAlign::centre, VAlign::middle);
    const double scale = scale_to_fit(canvas, text, game.gui_size.x - margin);
    draw_menu_text(canvas, FontId::row, game.gui_size / 2 + Vec2{0, lowered_by - height}, text, scale);
}

}  // namespace vk
