/*
 * Flies experience orbs to the hero and turns their contact into points and levels. An orb leaves
 * in a random direction, is steered toward the hero on each step, and is collected on collision. A
 * completed level updates the stats first and is then announced by the interface, a notice, a
 * sound and an effect. The effects are separate objects that remove themselves.
 */
#include "interface/experience.hpp"

#include "art/frame.hpp"
#include "hero/player.hpp"
#include "interface/interface.hpp"
#include "interface/notification.hpp"
#include "sounds.hpp"

namespace vk {
namespace {

constexpr int top_speed = 25;

/// Says whether the point completed a level.
bool gain_experience(HeroStats& stats) {
    if (++stats.experience < stats.max_experience) return false;
    ++stats.level;
    ++stats.exp_point;
    // The old target is paid off before it is raised. At 9 of 10, one more point leaves 0 of 12;
    // in the other order it would leave -2.
    stats.experience -= stats.max_experience;
    stats.max_experience += 2;
    return true;
}

void celebrate_level(Game& game, const Instance& hero) {
    // A second level gained while the effect is still there does not stack another on top.
    if (!game.exists(Kind::o_fx_level_up)) game.create<o_fx_level_up>(hero.position() + o_fx_level_up::above_hero);
    notify(game, {.text = game.language[Text::level_up], .colour = colour::experience});
    game.audio.play(snd_level_up, {.priority = 15});
}

}  // namespace

void o_experience::create() {
    image_xscale = image_yscale = 0.3;
    direction = game.random.whole(0, 360);
    speed = game.random.whole(20, top_speed);
    fake_light_ini(*this, sp_light, 0.3, 0.3, colour::experience, 1);
}

void o_experience::step() {
    constexpr double pull = 2.5;
    const o_player* hero = game.hero();
    if (hero == nullptr) return;
    move_light(position());
    // The pull is added to the present motion, which bends the path instead of turning the orb at
    // once. The aim is 150 above the hero's origin, and the cap below keeps repeated pulls from
    // building up speed.
    motion_add(direction_between(position(), {hero->x, hero->y - 150}), pull);
    speed = std::min<double>(speed, top_speed);
}

void o_experience::collision(Instance& other) {
    if (other.is(Kind::o_player)) {
        collect(other);
    } else {
        // Pushes this orb directly away from whatever else it touches.
        motion_add(other.direction_to(*this), 1);
    }
}

void o_experience::collect(const Instance& hero) {
    auto* interface = game.first<o_interface>();
    if (interface != nullptr && gain_experience(game.stats)) {
        interface->show_level_gained();
        celebrate_level(game, hero);
    }
    game.audio.play(snd_experience, {.priority = 15});
    game.create<o_fx_experience>(position());
    destroy();
}

void o_fx_experience::create() {
    fake_light_ini(*this, sp_light, 0.5, 0.5, colour::experience, 1);
}

void o_fx_experience::step() {
    constexpr double shrink = 0.05;
    Light_Xscale = Light_Yscale = Light_Xscale - shrink;
    // From 0.5 the light takes ten steps to go. Comparing with half a step, not with 0, allows for
    // the rounding that repeated subtraction leaves.
    if (Light_Xscale < shrink / 2) destroy();
}

void o_fx_level_up::create() {
    image_speed = 0.5;
    image_xscale = image_yscale = 0.9;
    image_alpha = 0.7;
}

void o_fx_level_up::step() {
    if (const o_player* hero = game.hero()) move_to(hero->position() + above_hero);
}

}  // namespace vk
