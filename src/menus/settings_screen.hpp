#pragma once

#include "menus/side_screen.hpp"
#include "menus/widgets/button_column.hpp"

namespace vk {

/// Four switches, each saved and in force the moment that it is tapped.
class o_settings final : public SideScreen {
public:
    static constexpr Kind object_index = Kind::o_settings;
    explicit o_settings(Game& game) : SideScreen(game, Text::settings) {}

    void create() override;

private:
    void ease() override { rows.ease(); }
    void take_input() override;
    void draw_content(Canvas& canvas) override;

    ButtonColumn rows;
};

}  // namespace vk
