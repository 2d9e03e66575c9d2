/*
 * Lets the hero open a bench's screen from within reach, after stopping the hero and locking the
 * controls. The open flag of that screen also withdraws the prompt and blocks further use until it
 * is cleared.
 */
#include "interface/bench.hpp"

#include "art/frame.hpp"
#include "frame/camera.hpp"
#include "frame/text.hpp"
#include "hero/player.hpp"
#include "sounds.hpp"

namespace vk {

void Bench::create() {
    fake_light_ini(*this, sp_light, 1, 1, colour::orange, 1);
    move_light({x, y - 316});
}

bool& Bench::screen_open() const {
    if (is(Kind::o_workbench)) return game.screens.craft_open;
    return is(Kind::o_weapon_module) ? game.screens.module_weapon_open : game.screens.upgrade_weapon_open;
}

void Bench::step() {
    // `offered` must come first: it is false without a hero, which protects the dereference at the
    // end.
    if (!offered() || !use_requested() || game.hero()->reloading) return;
    take_use();
    game.hero()->stand_by();
    game.hero()->attack_end();
    game.controls.player_disable = true;
    screen_open() = true;
    game.audio.play(snd_craft_open);
    point_camera_at(game, Kind::o_player);
}

void Bench::draw(Canvas& canvas) {
    draw_self(canvas);
    offer(offered(), {.height = 450});
}

}  // namespace vk
