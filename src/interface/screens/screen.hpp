#pragma once

#include <optional>
#include <string_view>

#include "interface/button.hpp"
#include "interface/rules/skills.hpp"
#include "interface/rules/slots.hpp"

namespace vk {

class o_interface;

/// What every screen is made of: a grid on the left, and a panel with a button for the cell that was tapped.
/// A screen lives only while it is open, so each opening starts with nothing picked and everything off screen.
class Screen {
public:
    explicit Screen(o_interface& interface, Control action_control = Control::action);
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    virtual ~Screen() = default;

    void step();
    void draw(Canvas& canvas);

protected:
    static constexpr double plate_alpha = 0.8;
    enum class ButtonFace { plain, warm, warning };

    virtual void take_input() = 0;
    virtual void draw_content(Canvas& canvas) = 0;

    /// A tap picks one of the first `filled` cells, and on any other drops the pick.
    void pick_from(const Grid& grid, int filled);
    void pick(int cell);
    /// Space or the action button, with a cell picked.
    bool action_requested() const;
    void announce(Equipping result) const;
    /// Says why, unless another message is showing.
    void refuse(Text reason) const;

    void draw_cells(Canvas& canvas, const Grid& grid) const;
    void draw_selection(Canvas& canvas, const Grid& grid, std::optional<int> cell) const;
    static void draw_count(Canvas& canvas, const Rect& cell, std::string_view text, double scale = 1);
    void draw_button(Canvas& canvas, const Button& button, Text label, ButtonFace face = ButtonFace::plain,
                     double filled = 0) const;

    void draw_item_panel(Canvas& canvas, Item item) const;
    /// The short panel of a skill, a module or an upgrade.
    void draw_panel(Canvas& canvas, Text title, Text description, const Gain& next_level = {}) const;
    /// What the next level promises, under the description.
    void draw_next_level(Canvas& canvas, const Gain& next_level) const;
    /// A price in `currency`; without any, the word for "locked".
    void draw_cost(Canvas& canvas, SpriteId currency, int price = 1) const;

    o_interface& interface;
    Game& game;
    Button action;
    std::optional<int> pickup_slot;

    // How far each side still has to slide.
    double ui_animation_l;
    double ui_animation_r;
    double ui_animation_d;

private:
    Vec2 panel_centre() const;
    void draw_plates(Canvas& canvas, Text title, double title_y, double body_height) const;
};

}  // namespace vk
