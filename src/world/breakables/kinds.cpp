/*
 * Enters the breakables, their debris and the box respawners in the catalogue, with their depths
 * and rigs.
 */
#include "art/combat.hpp"
#include "frame/catalogue.hpp"
#include "world/breakables/barrel.hpp"
#include "world/breakables/box.hpp"
#include "world/breakables/debris.hpp"
#include "world/breakables/loot_box.hpp"
#include "world/breakables/vent.hpp"

namespace vk {

void add_breakable_kinds(Catalogue& kinds) {
    kinds.add<o_box>({.rig = rig_box, .depth = layer::Item});
    kinds.add<o_barrel>({.rig = rig_barrel, .depth = layer::Objects});
    kinds.add<o_loot_box>({.rig = rig_loot_box, .depth = layer::Objects});
    kinds.add<o_ventilation>({.rig = rig_ventilation, .depth = layer::Objects});
    kinds.add<o_break_parts>({.depth = layer::Item});
    // One class serves two kinds, so the kind is passed here, and BoxRespawner::step asks which it
    // is.
    kinds.add<BoxRespawner>(Kind::o_box_create, {});
    kinds.add<BoxRespawner>(Kind::o_box_create_2, {});
}

}  // namespace vk
