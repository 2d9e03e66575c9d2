/*
 * Fills the catalogue with the traits of the combat kinds: picture or rig, draw depth, mask and
 * the kinds that each one touches. Bullets and effects go through helpers that hold what they
 * share, and `add_combat_kinds` calls those before it adds the hitboxes and deployables. The touch
 * lists and the collision methods depend on each other, so change them together.
 */
#include "art/combat.hpp"
#include "combat/effects.hpp"
#include "combat/explosion.hpp"
#include "combat/feedback.hpp"
#include "combat/melee.hpp"
#include "combat/mine.hpp"
#include "combat/robot.hpp"
#include "combat/special_bullets.hpp"
#include "combat/turrets.hpp"
#include "frame/catalogue.hpp"

namespace vk {
namespace {

// `o_hitbox` and `o_bullet_explosion` cast whatever they touch to Breakable unless it is an enemy.
// A kind added here must therefore derive from Breakable.
std::vector<Kind> breakables() {
    return {Kind::o_loot_box, Kind::o_box, Kind::o_barrel, Kind::o_ventilation};
}

std::vector<Kind> enemies_and_breakables() {
    std::vector<Kind> kinds = breakables();
    kinds.insert(kinds.begin(), Kind::o_enemy_parent);
    return kinds;
}

// Touches the breakables unless told otherwise. The list is taken by value, so it can be moved
// into the traits.
KindTraits bullet(SpriteId sprite, std::vector<Kind> touches = breakables()) {
    return {.sprite = sprite, .depth = layer::Bullets, .watches_bounds = true, .touches = std::move(touches)};
}

// A class that serves several kinds is added with its kind spelled out. One with its own
// `object_index`, such as `o_bullet_explosion`, goes without.
void add_bullets(Catalogue& kinds) {
    kinds.add<Bullet>(Kind::o_bullet_1, bullet(sp_bullet_1));
    kinds.add<Bullet>(Kind::o_bullet_2, bullet(sp_bullet_2));
    kinds.add<Bullet>(Kind::o_bullet_3, bullet(sp_bullet_3));
    kinds.add<Bullet>(Kind::o_bullet_4, bullet(sp_bullet_4));
    kinds.add<Bullet>(Kind::o_bullet_5, bullet(sp_bullet_5));
    kinds.add<Bullet>(Kind::o_bullet_6, bullet(sp_bullet_6));
    kinds.add<StatusBullet>(Kind::o_bullet_freeze, bullet(sp_bullet_freeze));
    kinds.add<StatusBullet>(Kind::o_bullet_poison, bullet(sp_bullet_poison));
    kinds.add<o_bullet_explosion>(bullet(sp_grenade, enemies_and_breakables()));
    // The empty list replaces the default, so turret bullets list no breakables.
    kinds.add<TurretBullet>(Kind::o_bullet_turret, bullet(sp_bullet_turret, {}));
    kinds.add<TurretBullet>(Kind::o_bullet_mini_turret, bullet(sp_bullet_4, {}));
}

void add_effects(Catalogue& kinds) {
    kinds.add<o_fx_feedback>({.depth = layer::Interface});
    kinds.add<o_fx_smoke>({.depth = layer::Smoke});
    kinds.add<Burst>(Kind::o_fx_fire_shoot, {.sprite = sp_muzzle_flash, .depth = layer::Bullets});
    kinds.add<Burst>(Kind::o_fx_fire_shoot_turret, {.sprite = sp_turret_flash, .depth = layer::Bullets});
    kinds.add<Burst>(Kind::o_fx_bullet_poison_shoot, {.depth = layer::Bullets});
    kinds.add<Burst>(Kind::o_fx_impact_bullet, {.sprite = sp_wall_flash, .depth = layer::Player});
    kinds.add<Burst>(Kind::o_fx_impact, {.sprite = sp_hit_flash, .depth = layer::Explosion});
    kinds.add<Burst>(Kind::o_fx_sparks, {.depth = layer::Objects});
    kinds.add<Burst>(Kind::o_fx_poison_explosion, {.depth = layer::Blasts});
    kinds.add<Burst>(Kind::o_fx_explosion, {.sprite = sp_fireball, .depth = layer::Blasts});
    for (const Kind kind : {Kind::o_fx_circle_explosion, Kind::o_fx_circle_small_explosion}) {
        kinds.add<Burst>(kind, {.sprite = sp_fireball, .depth = layer::Explosion});
    }
}

}  // namespace

void add_combat_kinds(Catalogue& kinds) {
    add_bullets(kinds);
    add_effects(kinds);

    // Measured before scaling: the first melee weapon's 0.6 by 1.1 turns 220 by 160 into 132 by
    // 176.
    kinds.add<o_hitbox>({.mask = Rect::centred({}, {220, 160}), .visible = false, .touches = enemies_and_breakables()});
    // A round mask 160 across, with no touches listed, unlike the melee hitbox.
    kinds.add<o_hitbox_explosion>({.mask = Rect::centred({}, {160, 160}), .round = true, .visible = false});

    // The Medium Blaster's bolts and the friendly turrets' pass over a mine.
    kinds.add<o_mine>({.rig = rig_mine,
                       .depth = layer::Bullets,
                       .touches = {Kind::o_bullet_1, Kind::o_bullet_2, Kind::o_bullet_3, Kind::o_bullet_4,
                                   Kind::o_bullet_5, Kind::o_bullet_turret_wall}});
    kinds.add<o_bot>({.rig = rig_bot, .depth = layer::Bullets});
    kinds.add<o_mini_turret>({.rig = rig_mini_turret, .depth = layer::Item});
    kinds.add<o_turret>({.rig = rig_turret, .depth = layer::Objects});
}

}  // namespace vk
