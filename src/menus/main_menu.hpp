#pragma once

#include "frame/object.hpp"
#include "menus/widgets/button_column.hpp"

namespace vk {

/// The home screen. Entering it ends any game and reads the settings afresh. In the room it is the waiting hero.
class o_main_menu : public Object {
public:
    static constexpr Kind object_index = Kind::o_main_menu;
    using Object::Object;

    enum class Page { rows, difficulty, confirm_normal, confirm_hardcore };

    void create() override;
    void on_alarm(int number) override;
    void step() override;
    void draw_gui(Canvas& canvas) override;

    Page popup = Page::rows;

private:
    void open(Page page);
    void take_rows();
    void take_difficulty();
    void take_answer();

    void visit(Room room);
    void continue_game();
    void start_new_game(int difficulty);

    void draw_title(Canvas& canvas) const;
    void draw_difficulties(Canvas& canvas) const;
    Vec2 difficulty_place(int difficulty) const;

    SlideIn slide;
    ButtonColumn rows;
    ButtonColumn answers;
    std::array<MenuButton, 2> difficulty_buttons;
    CornerButton skins{CornerButton::Leads::to_skins};
    CornerButton back{CornerButton::Leads::back};
    bool click = false;      ///< A choice has been made that leaves the room.
    double percent_out = 1;  ///< The opacity of the black that the menu comes out of.
};

}  // namespace vk
