/*
 * Works a wall hatch that can rattle, swing open empty, or burst open and release an enemy.
 * HatchTrigger zones set hatch_active or hatch_lock, and step acts on those flags while a hero
 * exists. hatch_open keeps a burst from happening twice.
 */
#include "world/hazards/hatch.hpp"

#include "art/fixtures.hpp"
#include "enemies/object_numbers.hpp"
#include "frame/camera.hpp"
#include "hero/player.hpp"
#include "sounds.hpp"

namespace vk {

void o_hatch::read_settings(Settings& settings) {
    settings.read("dist", dist);
    read_enemy_kind(settings, "enemy", enemy);
    settings.read("hatch_lock", hatch_lock);
    settings.read("open", open);
    settings.read("target", target, {{"243", Kind::o_player}, {"238", Kind::o_box}});
}

void o_hatch::step() {
    const o_player* hero = game.hero();
    if (hero == nullptr) return;

    // The burst comes first because it clears hatch_lock, which keeps rattle from running in the
    // same step.
    if (hatch_active && !hatch_open && distance_to(*hero) <= dist) burst(*hero);
    if (open) swing_open();
    if (hatch_lock) rattle();
}

void o_hatch::burst(const Instance& hero) {
    constexpr Vec2 landing{0, 200};

    hatch_lock = false;
    hatch_open = true;
    game.audio.play(snd_hatch_open);
    screenshake(game, 15, 10);
    swing_open();

    // A hatch with no enemy set still opens, with the sound and the shake.
    if (!enemy) return;
    o_enemy_parent* released = spawn_enemy(game, *enemy, position() + landing);
    if (released == nullptr) return;
    released->face(hero.x < x ? -1 : 1);
    brief(*released);
}

/// It goes after the nearest of what the hatch names, or after the hero when there is none close by.
void o_hatch::brief(o_enemy_parent& released) const {
    constexpr double scent = 1000;
    Instance* quarry = game.nearest(released.position(), target);
    if (quarry != nullptr && released.distance_to(*quarry) <= scent) {
        released.target = *quarry;
    } else {
        released.target = Kind::o_player;
    }
}

void o_hatch::swing_open() {
    open = false;
    // A hatch already opened through the open setting can still burst later; this keeps the
    // animation from playing again.
    if (skeleton.animation() != anim::open) skeleton.play_once(anim::open);
}

void o_hatch::rattle() {
    // The timer runs only while the idle animation plays, as the first test skips the decrement.
    // From 50, the rattle comes on the 50th such step.
    if (skeleton.animation() != anim::idle || --timer_lock > 0) return;
    skeleton.play(anim::lock);
    play_at(snd_hatch_rattle, {2000, 500});
}

void o_hatch::animation_end(const AnimationEnd& end) {
    if (end.animation != anim::lock) return;
    skeleton.play(anim::idle);
    timer_lock = game.random.choose({15, 50, 100, 200});
}

void HatchTrigger::collision(Instance& /*hero*/) {
    // Returning before destroy() keeps the zone for a later touch; past this point it is used up,
    // even with no hatch linked.
    if (game.exists(Kind::o_event_trigger)) return;
    if (kind() == Kind::o_coll_event_hatch) {
        arm(hatch);
    } else if (hatch) {
        hatch->hatch_lock = true;
    }
    destroy();
}

}  // namespace vk
