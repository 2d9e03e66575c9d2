#pragma once

#include "frame/object.hpp"
#include "menus/widgets/menu_button.hpp"

namespace vk {

/// A screen that branches off the main menu: a heading, its own content, and Back or Esc to return.
class SideScreen : public Object {
public:
    SideScreen(Game& game, Text heading) : Object(game), heading_(heading) {}

    void step() final;
    void draw_gui(Canvas& canvas) final;

protected:
    virtual void ease() {}
    /// Only once the screen has arrived, and until it is left.
    virtual void take_input() {}
    virtual void draw_content(Canvas& canvas) = 0;

    SlideIn slide;

private:
    Text heading_;
    CornerButton back{CornerButton::Leads::back};
};

/// Unless it is playing, so that it runs on unbroken from one screen to the next.
void start_menu_music(Game& game);
/// The steps between a screen's opening and its music.
constexpr int menu_music_delay = 5;

/// Makes the sound and music settings heard.
void apply_volume_settings(Game& game);

}  // namespace vk
