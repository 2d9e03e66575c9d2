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

    std::array<double, skill_count> draw_upgrade{};  ///< By cell: the scale of its level counter.
};

}  // namespace vk
