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
    owner_.game.audio.resume_all();
    wake_world();
}

void Freeze::abandon() {
    abandoned = true;
    wake_world();
}

void Freeze::let_go() {
    drop_picture();
    // Were they kept, the next pause to be left would bring them back.
    if (abandoned) owner_.game.audio.stop_held();
}

void Freeze::wake_world() {
    Game& game = owner_.game;
    paused = false;
    drop_picture();
    game.activate_all();
    // A hero who died in the step before the freeze must not get up beside the corpse.
    if (game.hero_died()) game.each(Kind::o_player, [](Instance& hero) { hero.deactivate(); });
}

void Freeze::drop_picture() {
    if (screenshot) owner_.game.canvas.free_surface(screenshot);
    screenshot = {};
}

void Freeze::draw(Canvas& canvas) const {
    if (screenshot) canvas.surface(screenshot, Rect::sized({}, owner_.game.gui_size));
}

}  // namespace vk
