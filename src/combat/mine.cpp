/*
 * Each step moves the light, gives warnings, counts toward arming and then looks for contact.
 * Contact starts alarm 0, whose end sets off the blast, while a bullet's collision skips the fuse
 * and does not wait for arming.
 */
#include "combat/mine.hpp"

#include "art/combat.hpp"
#include "art/frame.hpp"
#include "frame/text.hpp"
#include "sounds.hpp"

namespace vk {

void o_mine::create() {
    fake_light_ini(*this, sp_light, 0.5, 0.5, colour::red, Beacon::strength);
    Light_Active = false;
}

void o_mine::step() {
    move_light({x, y - 40});
    warn(game.first(Kind::o_enemy_parent), {2000, 500});
    if (!warn(game.first(Kind::o_player), {1000, 200})) Beacon::glow(*this, true);

    if (!active && ++timer_activate >= seconds(1)) {
        active = Light_Active = true;
        skeleton.play(anim::armed);
    }
    // Without the alarm test, someone standing on the mine would restart the fuse at every step.
    if (active && alarm[0] == 0 && (overlaps(Kind::o_player) || overlaps(Kind::o_enemy_parent))) light_fuse();
}

bool o_mine::warn(const Instance* comer, Falloff falloff) {
    constexpr double dist = 500;
    if (!active || comer == nullptr || distance_to(*comer) > dist) return false;
    if (beacon_.blink(*this)) play_at(snd_mine_flick, falloff);
    return true;
}

void o_mine::go_off(Blast blast) {
    game.audio.play(snd_explosion_barrel, {.priority = 15});
    fireball(game, position());
    explode(game, blast, position());
    destroy();
}

}  // namespace vk
