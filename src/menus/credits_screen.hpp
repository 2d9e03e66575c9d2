#pragma once

#include "menus/side_screen.hpp"

namespace vk {

/// Reached from the main menu, and at the end of the game.
class o_credits final : public SideScreen {
public:
    static constexpr Kind object_index = Kind::o_credits;
    explicit o_credits(Game& game) : SideScreen(game, Text::credits) {}

    void create() override { alarm[0] = menu_music_delay; }
    void on_alarm(int /*number*/) override { start_menu_music(game); }

private:
    void ease() override;
    void draw_content(Canvas& canvas) override;

    std::array<double, 3> group_scales{};  ///< The groups of lines pop up one after another.
};

}  // namespace vk
