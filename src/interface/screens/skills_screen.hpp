#pragma once

#include "interface/screens/screen.hpp"

namespace vk {

/// The skill tree.
class SkillsScreen final : public Screen {
public:
    explicit SkillsScreen(o_interface& interface) : Screen(interface) { draw_upgrade.fill(1); }

private:
    void take_input() override;
    void draw_content(Canvas& canvas) override;
    void learn(int cell);
    void draw_link(Canvas& canvas, const Grid& grid, int cell) const;
    void draw_skill(Canvas& canvas, const Grid& grid, int cell);
    void draw_skill_panel(Canvas& canvas, int cell) const;
    /// The price and the Learn button, until the skill is mastered. A skill whose neighbour has no level shows
    /// the word for "locked" in place of its price.
    void upgrade_cost(Canvas& canvas, int cost, int level, int maximum, int needed_level) const;
    /// "2/5" in the corner of a cell, swollen by `scale` just after a level is learned.
    static void player_skills_number(Canvas& canvas, double scale, const Rect& cell, const std::string& level,
                                     const std::string& maximum);

    std::array<double, skill_count> draw_upgrade{};  ///< By cell: the scale of its level counter.
};

}  // namespace vk
