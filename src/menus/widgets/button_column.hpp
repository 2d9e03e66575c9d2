#pragma once

#include <optional>
#include <string>
#include <vector>

#include "menus/widgets/menu_button.hpp"

namespace vk {

/// Labelled buttons one under another. Rows are numbered from the top.
class ButtonColumn {
public:
    static constexpr double spacing = 110;

    ButtonColumn() = default;
    /// `top` is the middle of row 0, and `reach` the size of the area that hits a row.
    ButtonColumn(Vec2 top, Vec2 reach, const std::vector<std::string>& labels);

    /// Leaves an empty place where row 0 would stand.
    void hide_top_row() { first_row = pause_selected = 1; }
    void relabel(int row, std::string label) { rows.at(row).label = std::move(label); }

    void ease();
    std::optional<int> tapped(const Game& game);
    /// W and S move a choice that is not drawn, and Space takes it.
    std::optional<int> keyed(Game& game);
    void draw(Canvas& canvas, double lowered_by) const;

private:
    struct Row {
        std::string label;
        Rect area;
        MenuButton button;
    };

    int size() const { return static_cast<int>(rows.size()); }

    std::vector<Row> rows;
    int first_row = 0;
    int pause_selected = 0;
};

// The rows of a question.
constexpr int answer_no = 0;
constexpr int answer_yes = 1;

ButtonColumn answer_column(const Game& game);
/// Above the answers.
void draw_question(Canvas& canvas, const Game& game, Text question, double lowered_by);

}  // namespace vk
