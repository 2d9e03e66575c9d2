/*
 * Draws the skill tree and spends points in it. Input picks a cell and tries to learn its skill; a
 * success sets that cell's counter scale to 1.5, and later draws ease it back to 1. Whether a
 * skill is unlocked or mastered is asked of the game's stats on each draw, so the tree follows a
 * change without being told. Skills count from 1 and cells from 0, and two small helpers convert
 * between them.
 */
#include "interface/screens/skills_screen.hpp"

#include "art/interface.hpp"
#include "frame/camera.hpp"
#include "frame/text.hpp"
#include "interface/interface.hpp"
#include "sounds.hpp"

namespace vk {
namespace {

Skill skill_in(int cell) {
    return static_cast<Skill>(cell + 1);
}

// The inverse of skill_in, used to find the cell of a skill that another one needs.
int cell_of(Skill skill) {
    return static_cast<int>(skill) - 1;
}

}  // namespace

void SkillsScreen::take_input() {
    pick_from(skill_grid(game), skill_count);
    if (action_requested()) learn(*pickup_slot);
}

void SkillsScreen::learn(int cell) {
    // The call both tries the upgrade and reports whether it took place, so it must run once per
    // request.
    if (player_skill_upgrade(game, skill_in(cell))) {
        game.audio.play(snd_upgrade);
        draw_upgrade.at(cell) = 1.5;
        interface.hud.show_skill_point_spent();
    } else if (!is_mastered(game.stats, skill_in(cell))) {
        game.audio.play(snd_error_sound_2);
    }
}

void SkillsScreen::draw_content(Canvas& canvas) {
    point_camera_at(game, Kind::o_player);
    const Grid grid = skill_grid(game).moved(ui_animation_l);
    draw_cells(canvas, grid);
    // Links go over the cell plates but under the selection and the icons, so the loops cannot be
    // merged without changing what covers what.
    for (int cell = 0; cell < skill_count; ++cell) draw_link(canvas, grid, cell);
    draw_selection(canvas, grid, pickup_slot);
    for (int cell = 0; cell < skill_count; ++cell) draw_skill(canvas, grid, cell);
    if (pickup_slot) draw_skill_panel(canvas, *pickup_slot);
}

void SkillsScreen::draw_link(Canvas& canvas, const Grid& grid, int cell) const {
    const std::optional<Skill> needs = skill_info(skill_in(cell)).needs;
    if (!needs) return;
    const Vec2 from = grid.cell(cell_of(*needs)).centre();
    const Vec2 to = grid.cell(cell).centre();
    // One sprite at the midpoint joins the two cells. Equal x means they share a column, and the
    // line is turned by -90 degrees; otherwise it stays level.
    canvas.sprite(sp_ui_skill_line, lerp(from, to, 0.5),
                  {.frame = is_unlocked(game.stats, *needs) ? 0.0 : 1.0,
                   .angle = from.x == to.x ? -90.0 : 0.0,
                   .alpha = plate_alpha});
}

void SkillsScreen::draw_skill(Canvas& canvas, const Grid& grid, int cell) {
    const Skill skill = skill_in(cell);
    const Rect area = grid.cell(cell);
    const bool unlocked = is_unlocked(game.stats, skill);
    canvas.sprite(sp_ui_upgrade, area.centre(),
                  {.frame = static_cast<double>(cell), .colour = unlocked ? white : colour::grey});

    double& pulse = draw_upgrade.at(cell);
    // Closes a tenth of the gap per draw: 1.5 becomes 1.45, then 1.405.
    pulse = lerp(pulse, 1, 0.1);
    player_skills_number(canvas, pulse, area, number_text(level_of(game.stats, skill)), number_text(max_level(skill)));
    if (!unlocked) canvas.sprite(sp_ui_lock, area.corner());
    if (is_mastered(game.stats, skill)) canvas.sprite(sp_ui_check, area.corner());
}

void SkillsScreen::draw_skill_panel(Canvas& canvas, int cell) const {
    const Skill skill = skill_in(cell);
    const bool mastered = is_mastered(game.stats, skill);
    draw_panel(canvas, Text::skill_names + cell, Text::skill_descriptions + cell,
               mastered ? Gain{} : skill_info(skill).gain);
    const std::optional<Skill> needs = skill_info(skill).needs;
    // A skill that needs no other passes 1, which counts as a need already met.
    upgrade_cost(canvas, 1, level_of(game.stats, skill), max_level(skill), needs ? level_of(game.stats, *needs) : 1);
}

void SkillsScreen::upgrade_cost(Canvas& canvas, int cost, int level, int maximum, int needed_level) const {
    if (level >= maximum) return;
    // A needed level of 0 passes an empty sprite id, which draw_cost shows as locked. The Learn
    // button is drawn either way.
    draw_cost(canvas, needed_level >= 1 ? sp_ui_levelup : SpriteId{}, cost);
    draw_button(canvas, action, Text::learn, ButtonFace::warm);
}

void SkillsScreen::player_skills_number(Canvas& canvas, double scale, const Rect& cell, const std::string& level,
                                        const std::string& maximum) {
    draw_count(canvas, cell, level + "/" + maximum, scale);
}

}  // namespace vk
