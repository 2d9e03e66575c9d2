#pragma once

#include "menus/side_screen.hpp"
#include "menus/widgets/roller_list.hpp"

namespace vk {

/// Chooses the hero's outfit. In the room it is the figure that tries on the highlighted one.
class o_player_skins final : public SideScreen {
public:
    static constexpr Kind object_index = Kind::o_player_skins;
    explicit o_player_skins(Game& game) : SideScreen(game, Text::skins_title) {}

    void create() override;

    RollerList skins;

private:
    void ease() override;
    void take_input() override;
    void draw_content(Canvas& canvas) override;

    void mark_skins();
    int highlighted_skin() const { return skins.selected + 1; }
    bool can_select() const { return skins.entries[skins.selected].mark != RollerList::Mark::locked; }
    Vec2 select_place() const { return {game.gui_size.x / 2, game.gui_size.y - 100}; }

    MenuButton select;
};

}  // namespace vk
