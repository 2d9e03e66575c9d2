/*
 * Gives life to the small props of a level: grass that sways, machines that hum and the glowing
 * exit screen. The grass keeps one flag for the hero and one for enemies, but both share a single
 * animation.
 */
#include "levels/props.hpp"

#include "art/frame.hpp"
#include "art/levels.hpp"
#include "frame/text.hpp"
#include "sounds.hpp"

namespace vk {

void o_grass_4::step() {
    feel_for(Kind::o_player, coll_1);
    feel_for(Kind::o_enemy_parent, coll_2);
}

void o_grass_4::feel_for(Kind walker, bool& swayed) {
    // The flag holds until the swaying has ended and the walker has left, so somebody standing in
    // the grass does not set it off at every step.
    if (swayed) {
        swayed = image_speed != 0 || overlaps(walker);
        return;
    }
    // For grass at x 300 the feelers are at 340 and 260. The right one is asked first and wins
    // when both are touched.
    const bool from_right = game.collision_point({x + 40, y - 10}, walker) != nullptr;
    if (!from_right && game.collision_point({x - 40, y - 10}, walker) == nullptr) return;

    swayed = true;
    image_speed = 1;
    play_at(snd_grass, {1000, 50}, {.pitch = varied_pitch()});
    skeleton.play(from_right ? anim::move_right : anim::move_left);
}

void o_grass_4::animation_end(const AnimationEnd& /*end*/) {
    skeleton.set_frame(0);
    image_speed = 0;
}

void HummingMachine::create() {
    if (kind() == Kind::o_fan_small) {
        // The speed is read once, here, so a later change neither starts nor stops the hum. A
        // small fan at exactly 0.5 stays silent.
        if (image_speed > 0.5) hum = play_at(snd_fan_engine_med, {300, 50}, {.loop = true});
    } else if (image_speed > 0) {
        hum = play_at(snd_gear_engine, {350, 100}, {.loop = true});
    }
}

void o_screen_exit::read_settings(Settings& settings) {
    for (const char* unused : {"anim", "box", "crack"}) settings.ignore(unused);
}

void o_screen_exit::create() {
    image_speed = 0.5;
    fake_light_ini(*this, sp_light, 1.5, 1.5, colour::green, 0.5);
    move_light({x, y + 140});
    // From the first exit screen on, for as long as the game runs, the glowing parts of every rig add their light.
    game.canvas.set_slot_blending(true);
}

}  // namespace vk
