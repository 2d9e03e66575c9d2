#pragma once

#include "menus/side_screen.hpp"
#include "menus/widgets/roller_list.hpp"

namespace vk {

/// Lists the achievements, and shows the task, the progress and the reward of the highlighted one.
class o_achivments final : public SideScreen {
public:
    static constexpr Kind object_index = Kind::o_achivments;
    explicit o_achivments(Game& game) : SideScreen(game, Text::achievements) {}

    void create() override;

    RollerList achivments;

private:
    void ease() override;
    void take_input() override;
    void draw_content(Canvas& canvas) override;

    void achivments_init(Canvas& canvas, int id, Vec2 centre) const;
    void draw_reward(Canvas& canvas, int skin, Vec2 at) const;

    double percent_list = 1;  ///< The share of its way that the details panel has still to slide.
};

}  // namespace vk
