/*
 * Moves the friendly bullets and settles what they strike. Each step flies first and then tries
 * the enemies met, so a bullet that fly has carried to a new place strikes from there. The
 * subclasses decide what a wall or an enemy does to the bullet. Damage and knockback are not kept
 * in the bullet but read from the shared game.hit at the moment of the strike.
 */
#include "combat/bullets.hpp"

#include "art/combat.hpp"
#include "combat/effects.hpp"
#include "combat/hits.hpp"
#include "hero/player.hpp"
#include "sounds.hpp"
#include "world/breakables/breakable.hpp"

namespace vk {

void FriendlyBullet::create() {
    fake_light_ini(*this, sp_light_bullet, 1, 1, Colour::bgr(65535), 0.7);
    // A sprite 40 pixels wide is stretched 2.5 times to cover a step of 100; one of 200 keeps its
    // scale of 1.
    image_xscale = std::max(1.0, bullet_speed / sprite_width());
}

void FriendlyBullet::step() {
    fly();
    hit_enemies();
}

void FriendlyBullet::hit_enemies() {
    for (Instance* enemy : all_meeting(Kind::o_enemy_parent)) {
        if (first_hit_on(*enemy)) hit_enemy(static_cast<o_enemy_parent&>(*enemy));
    }
}

void FriendlyBullet::hit_wall(double away) {
    if (const SoundId sound = wall_sound()) play_at(sound, {3000, 500}, {.pitch = varied_pitch()});
    wall_sparks(game, position(), away - 90, away + 90);
}

SoundId FriendlyBullet::wall_sound() const {
    return overlaps(Kind::o_coll_snow) ? snd_wall_hit_snow : snd_wall_hit;
}

void Bullet::step() {
    fly();
    // The second bounce ends the bullet, but hit_enemies is still called in that step.
    if (bounce_count >= 2) destroy();
    hit_enemies();
}

void Bullet::hit_at_point_blank(Vec2 breech) {
    const Shape barrel = Shape::line(breech, position());
    // A wall or door between breech and muzzle shields whatever stands beyond it.
    if (game.first_in(barrel, Kind::o_coll) != nullptr || game.first_in(barrel, Kind::o_coll_door) != nullptr) return;
    for (Instance* enemy : game.all_in(barrel, Kind::o_enemy_parent)) {
        // Without the piercing module the first enemy destroys the bullet, and exists() then
        // spares the others on the line.
        if (exists() && first_hit_on(*enemy)) hit_enemy(static_cast<o_enemy_parent&>(*enemy));
    }
}

void Bullet::hit_wall(double away) {
    FriendlyBullet::hit_wall(away);
    if (!has_module(&Firearm::bullet_bounce)) return destroy();
    bounce(away);
    ++bounce_count;
}

void Bullet::hit_enemy(o_enemy_parent& enemy) {
    impact(game, position(), hero_hits(enemy, game.hit.damage, critical_factor()));
    if (!has_module(&Firearm::bullet_piercing)) destroy();
}

void Bullet::collision(Instance& breakable) {
    static_cast<Breakable&>(breakable).hit(game.hit.damage, Blow::bullet);
    impact(game, position());
    jolt_camera(game);
    destroy();
}

bool TurretBullet::blocked(Vec2 move) const {
    return overlaps(Kind::o_coll, move) || overlaps(Kind::o_coll_door, move);
}

void TurretBullet::hit_wall(double away) {
    FriendlyBullet::hit_wall(away);
    destroy();
}

SoundId TurretBullet::wall_sound() const {
    // An empty id fails the test in FriendlyBullet::hit_wall, so the sparks still fly but nothing
    // is heard.
    if (silent()) return {};
    return of_fixed_turret() ? snd_wall_hit : FriendlyBullet::wall_sound();
}

void TurretBullet::hit_enemy(o_enemy_parent& enemy) {
    game.hit.knockback_force = 2;
    game.hit.knockback_speed = 30;
    push_and_hurt(enemy, of_fixed_turret() ? Kind::o_turret : Kind::o_mini_turret, 1);
    if (!silent()) play_hit_sound(enemy, false);
    if (of_fixed_turret() && near_the_charge()) jolt_camera(game);
    impact(game, position());
    destroy();
}

bool TurretBullet::near_the_charge() const {
    const Instance* screen = game.first(Kind::o_screen_battery);
    const o_player* hero = game.hero();
    return screen != nullptr && hero != nullptr && hero->distance_to(*screen) <= 4000;
}

}  // namespace vk
