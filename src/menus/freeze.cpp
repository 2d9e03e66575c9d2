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
    Game& game = owner_.game;
    paused = false;
    drop_picture();
    game.audio.resume_all();
    game.activate_all();
    // A hero who died in the step before the freeze must not get up beside the corpse.
    if (game.hero_died()) game.each(Kind::o_player, [](Instance& hero) { hero.deactivate(); });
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
