/*
 * Drives a wall gun by counting steps. `step` decides whether it is on guard and lets
 * `timer_shoot` climb to `shoot_speed`; then `work_gun` plays the shot animation and fires at
 * intervals until `animation_end` puts the state back to idle. A timed gun is always on guard and
 * keeps its angle; a watchful one needs `watch` to see the hero, and turns its barrel bone to
 * match.
 */
#include "enemies/wall_turret.hpp"

#include "art/enemies.hpp"
#include "art/frame.hpp"
#include "combat/effects.hpp"
#include "enemies/shots.hpp"
#include "hero/player.hpp"
#include "sounds.hpp"

namespace vk {
namespace {

constexpr Colour waiting_light = colour::orange;
constexpr Colour warning_light = colour::red;
constexpr int warning_time = 30;
constexpr int bullet_interval = 8;
constexpr double watch_radius = 1000;
constexpr double rspeed = 10;  // degrees a step

struct Cannon {
    double muzzle;
    double spray;
    SoundId shot;
};
constexpr Cannon timed_gun{200, 30, snd_wall_turret_shot_1};
constexpr Cannon watchful_gun{210, 40, snd_wall_turret_shot_2};

}  // namespace

void o_turret_wall::read_settings(Settings& settings) {
    settings.read("type", type, {{"1", Type::timed}, {"2", Type::watchful}});
    settings.read("shoot_speed", shoot_speed);
    settings.read("shoot_delay", shoot_delay);
    settings.read("bullet_speed", bullet_speed);
    settings.read("angle_clamp", angle_clamp);
    settings.read("angle_clamp_target", angle_clamp_target);
}

void o_turret_wall::create() {
    fake_light_ini(*this, sp_light, 1, 1, warning_light, 0.7);
    const double mounted = image_angle + (facing() < 0 ? 180 : 0);
    angle = type == Type::timed ? mounted : angle_clamp_target;
}

void o_turret_wall::step() {
    bool on_guard = true;
    ++timer_delay;
    if (type == Type::watchful) {
        const o_player* hero = game.hero();
        on_guard = hero != nullptr && watch(*hero);
        Light_Color = on_guard ? warning_light : waiting_light;
    }

    if (!on_guard) {
        // Losing sight restarts the countdown but leaves `state` alone, so a burst under way plays
        // out.
        timer_shoot = 0;
    } else if (timer_delay >= shoot_delay) {
        count_toward_burst();
    }
    work_gun();
}

bool o_turret_wall::watch(const Instance& hero) {
    const Vec2 head{hero.x, hero.y - 200};
    if (distance(position(), head) > watch_radius) return false;
    // Its origin lies on the wall, so it looks from its eye.
    const Vec2 eye = transform()({44, 0});
    if (game.collision_line(eye, head, Kind::o_coll) != nullptr) return false;

    // Measured from the middle of the allowed arc: with 270 and a clamp of 40, a head at 330 is 60
    // off, so the barrel heads for 310. The hero still counts as seen, and the gun fires at the
    // arc's edge.
    const double wanted = angle_difference(direction_between(position(), head), angle_clamp_target);
    angle = approach(angle, angle_clamp_target + std::clamp(wanted, -angle_clamp, angle_clamp), rspeed);
    return true;
}

void o_turret_wall::count_toward_burst() {
    // With 240 and 30 the light turns red at count 211, and the burst starts at 240.
    if (++timer_shoot > shoot_speed - warning_time) Light_Color = warning_light;
    if (timer_shoot >= shoot_speed) state = State::shot;
}

void o_turret_wall::work_gun() {
    skeleton.play(state == State::shot ? anim::shot : anim::idle);
    // Fires on steps 8, 16, 24 and on until the animation ends.
    if (state == State::shot && ++timer_bullet % bullet_interval == 0) fire();
}

void o_turret_wall::fire() {
    const Cannon& gun = type == Type::timed ? timed_gun : watchful_gun;
    if (!game.hero_died()) play_at(gun.shot, {1500, 500}, {.pitch = varied_pitch()});
    const Vec2 muzzle = position() + polar(gun.muzzle, angle);
    turret_flash(game, muzzle, angle, gun.spray);
    game.create<o_bullet_turret_wall>(muzzle).launch(angle, bullet_speed);
}

void o_turret_wall::animation_update() {
    if (type != Type::watchful) return;
    // The bone's angle is local, so the sprite's rotation is taken off and its mirroring undone:
    // with image_xscale -1 and no rotation, 210 becomes 330.
    const Vec2 barrel = polar(1, angle - image_angle);
    BoneState gun = skeleton.bone(bone::gun);
    gun.angle = direction_of({barrel.x * image_xscale, barrel.y * image_yscale});
    skeleton.set_bone(bone::gun, gun);
}

void o_turret_wall::animation_end(const AnimationEnd& end) {
    if (end.animation != anim::shot) return;
    state = State::idle;
    timer_shoot = 0;
    timer_bullet = 0;
    Light_Color = waiting_light;
}

}  // namespace vk
