/*
 * Burns a barrel down between its last health and its explosion: break_apart lights the fuse, and
 * on_alarm repeats the blink until the fuse runs out and the barrel blows up.
 */
#include "world/breakables/barrel.hpp"

#include "art/combat.hpp"
#include "combat/explosion.hpp"
#include "combat/hits.hpp"
#include "sounds.hpp"
#include "world/breakables/stuff.hpp"

namespace vk {
namespace {

constexpr std::array parts{sp_barrel_part_1, sp_barrel_part_2, sp_barrel_part_3, sp_barrel_part_4};
constexpr Stuff drum{1, attachment::n2_2, true, parts, {}, std::span(parts).last(3), true};

}  // namespace

o_barrel::o_barrel(Game& game) : Breakable(game, drum) {}

void o_barrel::break_apart() {
    // Breakable::step calls this on every step without health, so without this check the fuse
    // would be set back to 50 each time and never run out.
    if (alarm[fuse] > 0) return;
    alarm[fuse] = 50;
    skeleton.play(anim::hit2);
    image_speed = 1.2;
    play_while_hero_lives(snd_fire_putout, hit_falloff);
    blink_white();
}

void o_barrel::blink_white() {
    flash = 5;
    alarm[blink] = 15;
}

void o_barrel::on_alarm(int number) {
    if (number == blink) return blink_white();
    game.audio.stop(snd_fire_putout);
    play_while_hero_lives(snd_explosion_barrel, hit_falloff, {.priority = 15});
    fireball(game, position());
    explode(game, Blast::barrel, position());
    shatter();
}

}  // namespace vk
