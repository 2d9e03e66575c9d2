/*
 * Registers doors, levers, loot and hazards in the catalogue, pairing each class with the traits
 * its instances are given, such as rig or sprite, layer and collision mask. Classes that serve
 * several kinds are added once for each with the kind spelled out, and tell them apart through
 * kind() where their behaviour differs. A new fixture belongs in the group function that suits it,
 * which add_fixture_kinds then runs.
 */
#include "art/fixtures.hpp"
#include "frame/catalogue.hpp"
#include "world/doors/door_triggers.hpp"
#include "world/doors/secret_cover.hpp"
#include "world/doors/sliding_door.hpp"
#include "world/doors/terminal.hpp"
#include "world/doors/timed_door.hpp"
#include "world/hazards/hatch.hpp"
#include "world/hazards/saw.hpp"
#include "world/hazards/spikes.hpp"
#include "world/levers/door_lever.hpp"
#include "world/levers/lever_puzzle.hpp"
#include "world/levers/pressure_plate.hpp"
#include "world/loot/lockpick.hpp"
#include "world/loot/loot_container.hpp"
#include "world/loot/shop_box.hpp"
#include "world/loot/slot_machine.hpp"

namespace vk {
namespace {

// The common case: a rig on the Objects layer. Fixtures that need a sprite, another layer or a
// mask spell out their traits instead.
KindTraits fixture(RigId rig) {
    return {.rig = rig, .depth = layer::Objects};
}

void add_doors(Catalogue& kinds) {
    kinds.add<SlidingDoor>(Kind::o_door, fixture(rig_door));
    kinds.add<SlidingDoor>(Kind::o_door_half, fixture(rig_door_half));
    kinds.add<SlidingDoor>(Kind::o_door_small, fixture(rig_door_small));
    kinds.add<SlidingDoor>(Kind::o_door_hor, fixture(rig_door_hor));
    kinds.add<o_door_hor_event>(fixture(rig_door_hor_event));
    kinds.add<o_switch_event>(fixture(rig_switch_event));
    // Both terminals share a class; the kind given here decides which card Terminal asks for.
    kinds.add<Terminal>(Kind::o_terminal_card, fixture(rig_terminal));
    kinds.add<Terminal>(Kind::o_terminal_secret_card, fixture(rig_terminal_secret));
    kinds.add_trigger<o_coll_door_close>();
    kinds.add_trigger<o_coll_event_door_lock>();
    kinds.add<o_secret_black>({.sprite = sp_secret_black, .depth = layer::Floors, .touches = {Kind::o_player}});
}

void add_levers(Catalogue& kinds) {
    kinds.add<o_switch>(fixture(rig_switch));
    kinds.add<o_switch_puzzle>(fixture(rig_switch_puzzle));
    // The kind also sets the size of the puzzle: LeverPuzzle reads five levers for this one and
    // seven for the next.
    kinds.add_zone<LeverPuzzle>(Kind::o_coll_event_switch_puzzle);
    kinds.add_zone<LeverPuzzle>(Kind::o_coll_event_switch_puzzle_2);
    // The sprite is the moving plate alone; FloorPlate::draw adds the socket.
    kinds.add<o_box_button>({.sprite = sp_plate, .depth = layer::Objects});
}

void add_loot(Catalogue& kinds) {
    kinds.add<LootContainer>(Kind::o_locker, fixture(rig_locker));
    kinds.add<LootContainer>(Kind::o_locker_medkit, fixture(rig_locker_medkit));
    kinds.add<LootContainer>(Kind::o_loot_crate, fixture(rig_loot_crate));
    kinds.add<o_lockpick>({.depth = layer::Prompts});
    kinds.add<o_slot_machine>(fixture(rig_slot_machine));
    kinds.add<o_slot_machine_reward>(fixture(rig_slot_machine_reward));
    kinds.add<o_shop_box>(fixture(rig_shop_box));
}

void add_hazards(Catalogue& kinds) {
    kinds.add<o_saw>(fixture(rig_saw));
    // The blade is round with a radius of 95. As o_saw holds its centre 275 from the middle of the
    // arm, the saw cuts out to 370. Only the hero is listed in touches, and
    // o_coll_damage::collision relies on that when it casts what it meets to o_player.
    kinds.add_zone<o_coll_damage>(Kind::o_coll_damage,
                                  {.mask = {-95, -95, 95, 95}, .round = true, .touches = {Kind::o_player}});
    kinds.add<o_spikes>(fixture(rig_spikes));
    kinds.add<o_hatch>({.rig = rig_hatch, .depth = layer::Instances});
    kinds.add_trigger<HatchTrigger>(Kind::o_coll_event_hatch);
    kinds.add_trigger<HatchTrigger>(Kind::o_coll_event_hatch_lock);
}

}  // namespace

void add_fixture_kinds(Catalogue& kinds) {
    add_doors(kinds);
    add_levers(kinds);
    add_loot(kinds);
    add_hazards(kinds);
}

}  // namespace vk
