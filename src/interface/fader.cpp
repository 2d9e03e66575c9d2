/*
 * Darkens the screen, changes the room at full darkness, then lightens it and gives the hero back.
 * `leading` tells the two halves apart, so the same fader has to last through the room change. The
 * controls stay locked from its creation until its end.
 */
#include "interface/fader.hpp"

#include "hero/joystick.hpp"
#include "hero/player.hpp"
#include "interface/interface.hpp"

namespace vk {

void o_transition::create() {
    game.controls.player_disable = true;
}

void o_transition::begin_step() {
    // Set afresh on each step, so a state given to the hero meanwhile does not last.
    if (o_player* hero = game.hero()) hero->state = player_transition;

    // At 0.07 each half takes 15 steps; in the intro, at 0.014, it takes 72.
    const double rate = game.room() == Room::rm_intro ? 0.014 : 0.07;
    percent = approach(percent, leading ? 0 : 1, rate);
    if (!leading && percent == 1) leave_room();
    if (leading && percent == 0) release_hero();
}

void o_transition::leave_room() {
    game.room_goto(game.flow.target_room);
    game.audio.stop_effect_loops();
    game.audio.stop_held();
    if (auto* interface = game.first<o_interface>()) {
        interface->hide = false;
        interface->visible = true;
        show_joysticks(game, true);
    }
    leading = true;
}

void o_transition::release_hero() {
    if (o_player* hero = game.hero()) hero->state = player_idle;
    game.controls.player_disable = false;
    destroy();
}

void o_transition::draw_gui(Canvas& canvas) {
    canvas.rectangle(Rect::sized({}, game.gui_size), black, percent);
}

}  // namespace vk
