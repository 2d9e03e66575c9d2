#include "menus/freeze.hpp"

namespace vk {

void Freeze::begin() {
    Game& game = owner_.game;
    paused = true;
    screenshot = game.canvas.snapshot_screen();
    game.audio.pause_all();
    game.deactivate_all_but(owner_);
}

void Freeze::end() {
    paused = false;
    drop_picture();
    owner_.game.audio.resume_all();
    owner_.game.activate_all();
}

void Freeze::abandon() {
    owner_.game.audio.stop_held();
    end();
}

void Freeze::drop_picture() {
    if (screenshot) owner_.game.canvas.free_surface(screenshot);
    screenshot = {};
}

void Freeze::draw(Canvas& canvas) const {
    if (screenshot) canvas.surface(screenshot, Rect::sized({}, owner_.game.gui_size));
}

}  // namespace vk
