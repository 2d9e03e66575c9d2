/*
 * Gives a flier its own blast as its weapon. Whether it comes within reach of its target or runs
 * out of health, it plays the same "attack" animation, and the end of that animation calls
 * burst(). The blast, the kill count, the orbs and the removal all happen there, in that order.
 */
#include "enemies/exploder.hpp"

#include "art/enemies.hpp"
#include "combat/explosion.hpp"
#include "frame/camera.hpp"
#include "sounds.hpp"

namespace vk {
namespace {

// No wind-up, strike or corpse is set, since the length of the "attack" animation serves as the
// fuse. Unhindered, it chases at 6 * 1.5 = 9 pixels a step, or 8 * 1.6 = 12.8 in hardcore.
constexpr Species exploder{
    .hp_max = {3, 3.6},
    .move_speed = {6, 8},
    .chase_speed = {1.5, 1.6},
    .aggro_radius = {1200, 1600},
    .first_wander = 50,
    .patience = 150,
    .experience = 6,
    .cries = {snd_exploder_notice, snd_exploder_give_up},
};

constexpr double attack_radius = 280;

}  // namespace

const EnemyScript o_enemy_explosion::script = script_of<o_enemy_explosion>({
    {EnemyState::wander, &o_enemy_explosion::enemy_explosion_wander},
    {EnemyState::chase, &o_enemy_explosion::enemy_explosion_chase},
    {EnemyState::attack, &o_enemy_explosion::enemy_explosion_attack},
    {EnemyState::die, &o_enemy_explosion::enemy_explosion_die},
    {EnemyState::wait, &o_enemy_explosion::enemy_explosion_wait},
});

o_enemy_explosion::o_enemy_explosion(Game& game)
    : Flier(game, exploder, script, {.centre = 100, .eyes = 100, .first_aim = 160, .aim = 200}) {}

bool o_enemy_explosion::target_in_reach() const {
    const Instance* quarry = target.find(game);
    return quarry != nullptr && distance(centre(), quarry->position()) <= attack_radius;
}

void o_enemy_explosion::enemy_explosion_attack() {
    go(0);
    skeleton.play(anim::attack);
    move();
}

void o_enemy_explosion::enemy_explosion_die() {
    skeleton.play(anim::attack);
}

void o_enemy_explosion::animation_end(const AnimationEnd& end) {
    if (end.animation == anim::attack) burst();
}

void o_enemy_explosion::burst() {
    if (!game.hero_died()) play_at(snd_exploder_blast, enemy_earshot, {.priority = 10});
    game.create(Kind::o_fx_enemy_explosion, centre());
    screenshake(game, 60, 30);
    explode(game, Blast::exploder, centre());

    // Counted at the burst and not at the loss of its health, so one that blew up beside the hero
    // counts as a kill too.
    count_kill(game);
    game.achievements.count(Achievement::bug_slayer);
    spill_experience();
    destroy();
}

}  // namespace vk
