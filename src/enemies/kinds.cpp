/*
 * Enters the creatures, their corpses, their weapons and the triggers around them in the
 * catalogue, which ties each Kind to a class and its traits. Small helpers hold the traits that a
 * group shares, and add_enemy_kinds() runs the three groups. The `touches` lists are more than a
 * filter: collision() in the shots and hitboxes casts by them without a check, so list and class
 * have to change together.
 */
#include "art/enemies.hpp"
#include "combat/effects.hpp"
#include "enemies/boss_bug.hpp"
#include "enemies/boss_corpse.hpp"
#include "enemies/boss_poison.hpp"
#include "enemies/bug.hpp"
#include "enemies/exploder.hpp"
#include "enemies/fly.hpp"
#include "enemies/shots.hpp"
#include "enemies/spike_thrower.hpp"
#include "enemies/triggers.hpp"
#include "enemies/wall_turret.hpp"
#include "frame/catalogue.hpp"

namespace vk {
namespace {

/// A blow reaches 64 past the point where it is struck and sweeps back 158 toward the striker: at every striker's
/// scale that is past its middle and short of its back, so that nobody pressed against its striking side is missed and
/// nobody behind it is hit.
constexpr Rect strike_mask{-158, -64, 64, 64};
constexpr Rect dash_mask = Rect::centred({}, {160, 128});

// The parent makes a lookup by Kind::o_enemy_parent cover this kind. Corpses get no such parent,
// so they do not pass for living enemies.
KindTraits creature(RigId rig) {
    return {.rig = rig, .depth = layer::Enemy, .parent = Kind::o_enemy_parent};
}

KindTraits corpse(RigId rig) {
    return {.rig = rig, .depth = layer::Enemy, .watches_bounds = true};
}

// The list is taken by value and moved on, so a braced list at the call ends up in the traits
// without a second copy.
KindTraits shot(SpriteId sprite, std::vector<Kind> touches) {
    return {.sprite = sprite, .depth = layer::Bullets, .watches_bounds = true, .touches = std::move(touches)};
}

void add_creatures(Catalogue& kinds) {
    kinds.add<o_enemy_bug>(creature(rig_enemy_bug));
    kinds.add<o_enemy_spike>(creature(rig_enemy_spike));
    kinds.add<o_enemy_fly>(creature(rig_enemy_fly));
    kinds.add<o_enemy_explosion>(creature(rig_enemy_explosion));
    kinds.add<o_enemy_boss_bug>(creature(rig_enemy_boss_bug));
    kinds.add<o_enemy_boss_poison>(creature(rig_enemy_boss_poison));

    // Three kinds share the class SmallCorpse, so each has to name its Kind. A class that serves
    // one kind carries it as `object_index` instead.
    kinds.add<SmallCorpse>(Kind::o_enemy_bug_die, corpse(rig_enemy_bug_die));
    kinds.add<SmallCorpse>(Kind::o_enemy_spike_die, corpse(rig_enemy_spike_die));
    kinds.add<SmallCorpse>(Kind::o_enemy_fly_die, corpse(rig_enemy_fly_die));
    kinds.add<o_enemy_boss_bug_die>(corpse(rig_enemy_boss_bug_die));
    kinds.add<o_enemy_boss_poison_die>(corpse(rig_enemy_boss_poison_die));
}

void add_weapons(Catalogue& kinds) {
    // EnemyHitbox casts whatever is not the hero to Breakable, so a kind added to this list must
    // derive from that.
    kinds.add_zone<EnemyHitbox>(
        Kind::o_hitbox_enemy,
        {.mask = strike_mask, .touches = {Kind::o_player, Kind::o_barrel, Kind::o_loot_box, Kind::o_box}});
    kinds.add_zone<EnemyHitbox>(Kind::o_hitbox_dash_worm, {.mask = dash_mask, .touches = {Kind::o_player}});
    kinds.add_zone<o_hitbox_dash_enemy>(Kind::o_hitbox_dash_enemy, {.mask = dash_mask, .touches = {Kind::o_player}});

    // The same cast awaits these, vent grates included: besides the hero, only a Breakable may be
    // listed for the spike or the turret's bullet.
    kinds.add<o_spike_enemy>(
        shot(sp_spike_enemy, {Kind::o_player, Kind::o_loot_box, Kind::o_box, Kind::o_barrel, Kind::o_ventilation}));
    // Its collision() ignores which instance it met and bursts, so the hero is the sole entry.
    kinds.add<o_bullet_boss>(shot(sp_bullet_boss, {Kind::o_player}));
    kinds.add<o_bullet_turret_wall>(shot(sp_bullet_turret_wall, {Kind::o_player, Kind::o_box}));
    kinds.add<o_turret_wall>({.rig = rig_turret_wall, .depth = layer::Objects});
    // Both the exploder and the boss's bomb create this one as they burst.
    kinds.add<Burst>(Kind::o_fx_enemy_explosion, {.depth = layer::Blasts});
}

void add_triggers(Catalogue& kinds) {
    kinds.add_trigger<o_coll_event_enemy_chase>();
    kinds.add_trigger<o_coll_event_enemy_create>();
    kinds.add_trigger<o_coll_event_enemy_create_hatch>();
    kinds.add_trigger<o_coll_event_boss_create>();
    // Set off by a lift's arrival in the zone and not by the hero, who is not in its list.
    kinds.add_zone<SpawnTrigger>(Kind::o_coll_event_elevator_enemy,
                                 {.touches = {Kind::o_elevator, Kind::o_elevator_huge}});
    kinds.add_zone<o_coll_event_box_enemy>(Kind::o_coll_event_box_enemy, {.touches = {Kind::o_box}});

    kinds.add_zone(Kind::o_coll_boss);
    kinds.add_zone(Kind::o_coll_move_boss2);
}

}  // namespace

void add_enemy_kinds(Catalogue& kinds) {
    add_creatures(kinds);
    add_weapons(kinds);
    add_triggers(kinds);
}

}  // namespace vk
