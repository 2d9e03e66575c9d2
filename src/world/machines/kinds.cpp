/*
 * Enters the machines in the catalogue, with their art, depth and what they touch.
 * add_machine_kinds is the one way in, and runs a helper for lasers, launchers and the charge
 * event.
 */
#include "art/machines.hpp"
#include "frame/catalogue.hpp"
#include "world/machines/air_vent.hpp"
#include "world/machines/charge_event.hpp"
#include "world/machines/jump_pad.hpp"
#include "world/machines/laser_beam.hpp"

namespace vk {
namespace {

void add_lasers(Catalogue& kinds) {
    // In front of its beam, so that the beam comes out of the lens.
    kinds.add<o_laser>({.rig = rig_laser, .depth = layer::Item});
    // The beams share three classes, and a row of beam_types supplies the kinds they are entered
    // under.
    for (const BeamType& type : beam_types) {
        // A beam casts whatever is neither hero nor o_bot to Breakable, so a kind added to touches
        // must be a Breakable or get a branch of its own in LaserBeam.
        kinds.add<LaserBeam>(type.beam, {.sprite = sp_laser_beam,
                                         .mask = type.strip(),
                                         .depth = layer::Objects,
                                         .touches = {Kind::o_player, Kind::o_box, Kind::o_bot}});
        kinds.add<LaserGlow>(type.start_glow, {.sprite = sp_laser_glow, .depth = layer::Explosion});
        kinds.add<LaserEndGlow>(type.end_glow, {.sprite = sp_laser_glow, .depth = layer::Explosion});
    }
}

void add_launchers(Catalogue& kinds) {
    kinds.add<o_air>({.rig = rig_air, .depth = layer::Objects});
    kinds.add_trigger<o_air_coll_ver>();
    kinds.add<o_fx_air_v>({.depth = layer::Explosion});
    kinds.add<o_jump_platform>({.rig = rig_jump_platform, .depth = layer::Objects});
}

void add_charge_event(Catalogue& kinds) {
    kinds.add<o_charge_button>({.sprite = sp_charge_button, .depth = layer::Objects});
    kinds.add<o_screen_battery>({.rig = rig_screen_battery, .depth = layer::Instances});
    kinds.add_trigger<o_event_charge_stop>();
}

}  // namespace

void add_machine_kinds(Catalogue& kinds) {
    add_lasers(kinds);
    add_launchers(kinds);
    add_charge_event(kinds);
}

}  // namespace vk
