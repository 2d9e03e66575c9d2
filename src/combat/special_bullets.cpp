/*
 * Adds poison or frost to an ordinary bullet's hit, and runs a grenade that falls, bounces and
 * blinks. The grenade goes off by age, by number of bounces or by touch. Its step checks the
 * limits after the flight, so the tenth bounce sets it off in the same step. The two blast
 * functions leave destroying the source to their caller.
 */
#include "combat/special_bullets.hpp"

#include "art/frame.hpp"
#include "combat/explosion.hpp"
#include "combat/hits.hpp"
#include "frame/camera.hpp"
#include "frame/text.hpp"
#include "sounds.hpp"
#include "world/breakables/breakable.hpp"

namespace vk {
namespace {

constexpr int steps_before_blinking = 15;

}  // namespace

void StatusBullet::create() {
    Bullet::create();
    // Comes after `Bullet::create`, so that no colour set there can replace the green.
    if (is(Kind::o_bullet_poison)) Light_Color = colour::green;
}

void StatusBullet::hit_enemy(o_enemy_parent& enemy) {
    Bullet::hit_enemy(enemy);
    // Whatever is not poison freezes, so a further kind of this class needs its own case.
    is(Kind::o_bullet_poison) ? enemy.poison() : enemy.freeze();
}

void o_bullet_explosion::create() {
    fake_light_ini(*this, sp_light, 0.5, 0.5, colour::red, 0.5);
}

void o_bullet_explosion::step() {
    constexpr int most_bounces = 10;
    v_speed += 1;
    fly();
    if (++age_ > steps_before_blinking) blink();
    if (age_ >= seconds(1.6) || bounce_count >= most_bounces) go_off();
}

void o_bullet_explosion::hit_wall(double away) {
    play_at(snd_bullet_explosion_impact, hit_falloff, {.pitch = varied_pitch()});
    // Just the axis that met the wall changes: a speed of 20 becomes -14.
    bounce(away, 0.7);
    ++bounce_count;
}

void o_bullet_explosion::blink() {
    // Lowers both thresholds alike, so the dark stretch is what shrinks. At age 25 the haste is 2,
    // and the light comes on at 18 and goes out at 28.
    const double haste = 0.2 * (age_ - steps_before_blinking);
    ++blink_timer_;
    if (!lit_ && blink_timer_ >= 20 - haste) {
        lit_ = true;
        play_at(snd_mine_flick, hit_falloff);
    } else if (blink_timer_ >= 30 - haste) {
        lit_ = false;
        blink_timer_ = 0;
    }
    // Covers 0.3 of the remaining way each step: from 0 to 0.3, then 0.51.
    Light_Opocity = lerp(Light_Opocity, lit_ ? 1 : 0, 0.3);
    Color_Opocity = Light_Opocity / 2;
}

void o_bullet_explosion::collision(Instance& other) {
    if (other.is(Kind::o_enemy_parent)) {
        // The touch itself only pushes an enemy, or gives a breakable a blow of 0. The blast
        // follows in `go_off`.
        static_cast<o_enemy_parent&>(other).knockback = 15 * game.hit.knockback_force;
    } else {
        static_cast<Breakable&>(other).hit(0, Blow::bullet);
    }
    go_off();
}

void o_bullet_explosion::go_off() {
    bullet_explosion(*this);
    destroy();
}

void bullet_explosion(const Object& source) {
    source.play_at(snd_bullet_explosion, hit_falloff, {.priority = 15});
    source.game.create(Kind::o_fx_circle_explosion, source.position());
    screenshake(source.game, 80, 60);
    explode(source.game, Blast::grenade, source.position());
}

void bullet_small_explosion(const Object& source) {
    source.play_at(snd_bullet_small_explosion, hit_falloff, {.priority = 15});
    source.game.create(Kind::o_fx_circle_small_explosion, source.position());
    screenshake(source.game, 40, 20);
    explode(source.game, Blast::small_grenade, source.position());
}

}  // namespace vk
