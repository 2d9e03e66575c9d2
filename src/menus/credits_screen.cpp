/*
 * Draws the credits as headings with lines beneath, in groups that grow in one after another.
 * ease() moves the scale of each group on, and draw_content() looks it up by the role's group,
 * which must be a valid index into group_scales.
 */
#include "menus/credits_screen.hpp"

namespace vk {
namespace {

constexpr int sound_group = 2;
constexpr double line_spacing = 50;

struct Role {
    Text name;
    Vec2 place;  ///< From the middle of the screen.
    int group;
};

constexpr std::array roles{
    Role{Text::credit_art, {-400, -250}, 0},         Role{Text::credit_game_design, {0, -250}, 0},
    Role{Text::credit_level_design, {400, -250}, 0}, Role{Text::credit_programming, {0, -100}, 1},
    Role{Text::credit_music, {0, 50}, sound_group},
};

}  // namespace

void o_credits::ease() {
    constexpr int stagger = 5;
    // The groups start 0, 5 and 10 steps after rows_delay. Each then covers 30 per cent of what is
    // left per step: 0.3, 0.51 and so on.
    for (int delay = slide.rows_delay; double& scale : group_scales) {
        if (slide.percent_timer >= delay) scale = lerp(scale, 1, 0.3);
        delay += stagger;
    }
}

void o_credits::draw_content(Canvas& canvas) {
    for (const Role& role : roles) {
        const double scale = group_scales[role.group];
        Vec2 at = game.gui_size / 2 + role.place;
        const auto add_line = [&](std::string_view line) {
            at.y += line_spacing;
            draw_menu_text(canvas, FontId::small, at, line, scale);
        };

        draw_menu_text(canvas, FontId::stats, at, game.language[role.name], scale, colour::grey);
        if (role.group == sound_group) {
            // Relies on the sound credits being consecutive texts.
            for (int line = 0; line < sound_credit_count; ++line) add_line(game.language[Text::sound_credits + line]);
        } else {
            add_line(game.language[Text::author]);
        }
    }
}

}  // namespace vk
