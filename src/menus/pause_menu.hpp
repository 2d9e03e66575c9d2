#pragma once

#include "menus/freeze.hpp"
#include "menus/widgets/button_column.hpp"

namespace vk {

/// Holds the game still, and offers to go on, to load the last save or to leave for the main menu.
class o_pause : public Object {
public:
    static constexpr Kind object_index = Kind::o_pause;
    using Object::Object;

    /// The two questions have the numbers of the rows that ask them.
    enum class Page { rows, load_save, main_menu };

    void create() override;
    void step() override;
    void draw_gui(Canvas& canvas) override;
    void clean_up() override { freeze.let_go(); }

    Page menu_selected = Page::rows;

private:
    void open(Page page);
    void take_choice();
    void resume();
    void hide_touch_controls();
    void load_save();
    void quit_to_main_menu();

    Freeze freeze{*this};
    SlideIn slide;
    ButtonColumn buttons;
    bool click = false;  ///< The game is being left.
};

}  // namespace vk
