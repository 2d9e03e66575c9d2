#include "art/enemies.hpp"
#include "enemies/bug.hpp"
#include "enemies/corpse.hpp"
#include "enemies/fly.hpp"
#include "enemies/hitbox.hpp"
#include "frame/catalogue.hpp"

namespace vk {
namespace {

constexpr Rect strike_mask{-64, -64, 64, 64};

KindTraits creature(RigId rig) {
    return {.rig = rig, .depth = layer::Enemy, .parent = Kind::o_enemy_parent};
}

KindTraits corpse(RigId rig) {
    return {.rig = rig, .depth = layer::Enemy, .watches_bounds = true};
}

}  // namespace

void add_enemy_kinds(Catalogue& kinds) {
    kinds.add<o_enemy_bug>(creature(rig_enemy_bug));
    kinds.add<o_enemy_fly>(creature(rig_enemy_fly));

    kinds.add<SmallCorpse>(Kind::o_enemy_bug_die, corpse(rig_enemy_bug_die));
    kinds.add<SmallCorpse>(Kind::o_enemy_spike_die, corpse(rig_enemy_spike_die));
    kinds.add<SmallCorpse>(Kind::o_enemy_fly_die, corpse(rig_enemy_fly_die));

    kinds.add_zone<EnemyHitbox>(Kind::o_hitbox_enemy, {.mask = strike_mask, .touches = {Kind::o_player}});
}

}  // namespace vk
