/*
 * Runs a chest from its prompt to the shutting of its lid. Using it locks the controls, opens the
 * chest and equipment screens and puts out its light. Closing merely starts the lid's animation;
 * the end of that animation makes the chest usable again and relights it.
 */
#include "interface/chest.hpp"

#include "art/frame.hpp"
#include "art/interface.hpp"
#include "frame/text.hpp"
#include "hero/player.hpp"
#include "sounds.hpp"

namespace vk {

void o_container::read_settings(Settings& settings) {
    int item_drop = 0;  // rooms may give it, as they do to lockers, but a chest drops nothing
    settings.read("item_drop", item_drop);
}

void o_container::create() {
    light_up();
}

void o_container::light_up() {
    fake_light_ini(*this, sp_light, 0.5, 0.5, colour::orange, 0.7);
    move_light({x, y - 93});
}

// The screen flag is shared, so one open chest withdraws the prompts of the others too.
bool o_container::offered() const {
    return hero_within(200) && !open && !game.screens.container_open;
}

void o_container::step() {
    if (!offered() || !use_pressed() || game.hero()->reloading) return;
    if (game.controls.player_disable || game.screens.any()) return;

    take_use();
    open = true;
    game.controls.player_disable = true;
    game.screens.container_open = game.screens.equipment_open = true;
    game.audio.play(snd_inv_open);
    skeleton.play_once(anim::open_container);
    fake_light_remove(*this);
}

void o_container::close() {
    if (open) skeleton.play_once(anim::close_container);
}

void o_container::animation_end(const AnimationEnd& end) {
    // Without this test, the end of the opening animation would mark the chest as shut while its
    // screen was still up.
    if (end.animation != anim::close_container) return;
    open = false;
    light_up();
}

void o_container::draw(Canvas& canvas) {
    draw_self(canvas);
    offer(offered(), {.height = 400});
}

}  // namespace vk
