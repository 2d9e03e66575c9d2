#pragma once

#include "frame/object.hpp"
#include "menus/widgets/button_column.hpp"

namespace vk {

/// "GAME OVER", over the running world. On Hardcore the only way out deletes the saved game.
class o_death_screen : public Object {
public:
    static constexpr Kind object_index = Kind::o_death_screen;
    using Object::Object;

    void create() override;
    void step() override;
    void draw_gui(Canvas& canvas) override;

private:
    void play_again();
    void give_up();

    SlideIn slide{.title_delay = 0, .rows_delay = 0};
    ButtonColumn rows;
    bool click = false;  ///< The one choice has been made.
};

}  // namespace vk
