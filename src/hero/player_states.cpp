/*
 * Holds the hero's states, one of which `o_player::step` calls each step after the horizontal
 * speed has been set. Each state may override that speed, chooses the animation where it needs
 * one, and must itself move the hero against platforms and level. The deploy states do not end
 * themselves: `animation_end` or an interruption returns him to idle.
 */
#include "hero/player_states.hpp"

#include "art/hero.hpp"
#include "hero/player.hpp"
#include "hero/walker.hpp"
#include "sounds.hpp"

namespace vk {
namespace {

struct Deploy {
    AnimationId animation;
    SoundId sound;
    Kind kind;
    double y_offset;
    Item item;
};

void ride_and_move(o_player& hero) {
    ride_platforms(hero);
    hero.collision(Kind::o_coll);
}

void set_down(o_player& hero, const Deploy& what) {
    constexpr double arm_length = 120;
    Game& game = hero.game;
    game.audio.play(what.sound);
    Instance& object = game.create(what.kind, {hero.x + arm_length * hero.facing(), hero.y + what.y_offset});
    if (what.kind == Kind::o_mini_turret) object.image_xscale = hero.facing();
    game.belongings.part_with(what.item);
    hero.deployed = true;
}

void deploy(o_player& hero, const Deploy& what) {
    constexpr int steps_to_straighten_up = 15;
    hero.h_speed = 0;
    hero.skeleton.play(what.animation);
    // With 60 frames the object is set down on step 45. The count runs on past that, so `deployed`
    // is what keeps it from being set down again.
    if (++hero.timer_attack >= hero.image_number() - steps_to_straighten_up && !hero.deployed) set_down(hero, what);
    ride_and_move(hero);
}

}  // namespace

void player_idle(o_player& hero) {
    if (hero.steered && !hero.attack) hero.face(hero.h_speed);
    // Riding is tried first because it also settles him onto a platform; the ground test is needed
    // only when that fails.
    choose_gait(hero, ride_platforms(hero) || on_solid_ground(hero), hero.steered && hero.h_speed != 0);
    hero.collision(Kind::o_coll);
}

void player_mine(o_player& hero) {
    deploy(hero, {anim::mine, snd_mine_setup, Kind::o_mine, 1, Item::mine});
}

void player_poisin_bomb(o_player& hero) {
    deploy(hero, {anim::bot, snd_bot_set, Kind::o_bot, -5, Item::bot});
}

void player_turret(o_player& hero) {
    deploy(hero, {anim::turret, snd_set_mini_turret, Kind::o_mini_turret, 1, Item::turret});
}

void player_bonk(o_player& hero) {
    // A hit in direction 0 stored `dir` as -180, which becomes -360 here: a push to the right,
    // away from the source.
    hero.h_speed = polar(hero.knockback, hero.dir - 180).x;
    // A hit that is ignored may still zero the speed, and the push must end all the same.
    hero.move_distance_remaining = hero.knockback > 0 ? approach(hero.move_distance_remaining, 0, hero.knockback) : 0;
    // With a distance of 100 and a knockback of 20 this is reached on the fifth step, which still
    // moves him below.
    if (hero.move_distance_remaining == 0) hero.state = player_idle;
    ride_and_move(hero);
}

void player_transition(o_player& hero) {
    // Also removes the gravity that the last step added, so he hangs still for as long as this
    // state lasts.
    hero.halt();
    hero.oneway_collision(Kind::o_coll_oneway2);
    hero.oneway_collision(Kind::o_coll_oneway);
    hero.collision(Kind::o_coll);
    hero.skeleton.play(anim::idle);
}

}  // namespace vk
