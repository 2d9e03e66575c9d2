/*
 * Runs a melee swing by counting steps. `item_control_melee_weapon` starts it, `advance_swing`
 * makes one hitbox at the strike step, and that hitbox's collision deals the damage. The amount
 * travels in `game.hit.melee_damage`, written when the hitbox is made and read when it lands.
 */
#include "combat/melee.hpp"

#include "art/hero.hpp"
#include "combat/effects.hpp"
#include "combat/hits.hpp"
#include "hero/player.hpp"
#include "sounds.hpp"
#include "world/breakables/breakable.hpp"

namespace vk {
namespace {

constexpr double melee_knockback_force = 1;
constexpr double melee_knockback_speed = 5;
constexpr double second = steps_per_second;

// In each row the strike step comes before the end step. Were it later, the swing would end
// without ever making a hitbox.
constexpr Numbered<MeleeWeapon, melee_count> melee_weapons{{{
    {attachment::wrench, anim::melee_fast, second / 3.7, second / 2.3, 90, {0.6, 1.1}},
    {attachment::pipe, anim::melee_slow, second / 2.3, second / 1.6, 100, {1.7, 1.5}},
    {attachment::axe, anim::melee_very_slow, second / 1.8, second / 1.2, 100, {1.3, 1.2}},
}}};

void hitbox_create(o_player& hero, int index) {
    constexpr double arm_length = 200;
    Game& game = hero.game;
    const MeleeWeapon& weapon = melee_weapons[index];

    game.hit.melee_damage = game.weapons.weapon_melee_damage[index];
    // Facing left from (1000, 500) with a strike height of 90, the hitbox lands at (800, 410).
    auto& hitbox = game.create<o_hitbox>({hero.x + arm_length * hero.facing(), hero.y - weapon.strike_height});
    hitbox.image_xscale = weapon.hitbox_scale.x;
    hitbox.image_yscale = weapon.hitbox_scale.y;
    game.audio.play(snd_whoosh, {.pitch = hero.varied_pitch()});
    // Keeps the later steps of this swing from making another hitbox.
    hero.timer_hitbox_stop = true;
}

}  // namespace

const MeleeWeapon& melee_weapon(int melee_index) {
    return melee_weapons[melee_index];
}

void item_control_melee_weapon(o_player& hero, const MeleeWeapon& weapon) {
    // The running swing is tested first, so the hero is not asked to turn in the middle of one.
    if (hero.attack || !hero.turn_to_use_item()) return;
    hero.attack = true;
    hero.skeleton.play(weapon.swing, o_player::arms_track);
}

void advance_swing(o_player& hero) {
    if (!hero.attack) return;
    const int index = melee_index(hero.game.belongings.swap_selected_slot);
    // Changing to an item that is no melee weapon cuts the swing short. Changing to another melee
    // weapon carries on with that weapon's times.
    if (index == 0) return hero.attack_end();

    ++hero.timer_attack;
    if (!hero.timer_hitbox_stop && hero.timer_attack >= melee_weapons[index].strike_step) hitbox_create(hero, index);
    if (hero.timer_attack >= melee_weapons[index].end_step) hero.attack_end();
}

void o_hitbox::collision(Instance& other) {
    if (other.is(Kind::o_enemy_parent)) {
        // Must be set before `hero_hits`, which reads the force for the push.
        game.hit.knockback_force = melee_knockback_force;
        game.hit.knockback_speed = melee_knockback_speed;
        auto& enemy = static_cast<o_enemy_parent&>(other);
        impact(game, middle_of(enemy), hero_hits(enemy, game.hit.melee_damage, game.stats.crit_damage));
    } else {
        static_cast<Breakable&>(other).hit(game.hit.melee_damage, Blow::melee);
        jolt_camera(game);
    }
}

}  // namespace vk
