/*
 * Registers the hero, his corpse, the touch sticks, text boxes, pit, checkpoint and effects with
 * the catalogue, giving each kind its class and, where needed, its drawing and contact settings.
 */
#include "art/frame.hpp"
#include "art/hero.hpp"
#include "frame/catalogue.hpp"
#include "hero/damage.hpp"
#include "hero/dust.hpp"
#include "hero/joystick.hpp"
#include "hero/ornaments.hpp"
#include "hero/player.hpp"
#include "hero/usable.hpp"

namespace vk {

void add_hero_kinds(Catalogue& kinds) {
    kinds.add<o_player>({.rig = rig_player, .depth = layer::Player});
    kinds.add<o_player_die>({.rig = rig_player_die, .depth = layer::Player});
    // The sticks outlast a room while the hero does not, so they look him up afresh and must cope
    // with finding none.
    kinds.add<o_joystick>({.depth = layer::Instances, .persistent = true});
    kinds.add<o_joystick_shooting>({.depth = layer::Instances, .persistent = true});
    kinds.add<o_textbox>({.depth = layer::Prompts});
    kinds.add<o_descbox>({.depth = layer::Prompts});

    kinds.add_trigger<o_coll_checkpoint>();
    // `o_coll_death::collision` casts each of these except the hero to `Combatant`, so a kind
    // added here must derive from it.
    kinds.add_zone<o_coll_death>(
        Kind::o_coll_death, {.touches = {Kind::o_player, Kind::o_enemy_bug, Kind::o_enemy_explosion, Kind::o_enemy_fly,
                                         Kind::o_enemy_spike, Kind::o_bot}});

    // One class serves four kinds and tells them apart in `create`.
    kinds.add<Dust>(Kind::o_fx_dust, {.depth = layer::Bullets});
    kinds.add<Dust>(Kind::o_fx_dust_snow, {.depth = layer::Objects});
    kinds.add<Dust>(Kind::o_fx_dust_landing, {.depth = layer::Bullets});
    kinds.add<Dust>(Kind::o_fx_dust_snow_landing, {.depth = layer::Bullets});
    kinds.add<o_fx_dust_objects>({.depth = layer::Player});
    kinds.add<o_med_effect>({.sprite = sp_med_effect, .depth = layer::Objects});
    kinds.add<o_fx_jump_effect>({.sprite = sp_jump_effect, .depth = layer::Objects});
    kinds.add<o_fx_low_hp>();
}

}  // namespace vk
