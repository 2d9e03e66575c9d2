/*
 * Registers the lifts, wagons, platforms, belts and their helpers with the catalogue, giving most
 * of them a rig, sprite or mask and a drawing depth. The classes supply the behaviour; the entries
 * here supply what is fixed for a whole kind.
 */
#include "art/lifts.hpp"
#include "frame/catalogue.hpp"
#include "world/lifts/carrier.hpp"
#include "world/lifts/conveyor.hpp"
#include "world/lifts/huge_lift.hpp"
#include "world/lifts/large_lift.hpp"
#include "world/lifts/moving_platform.hpp"
#include "world/lifts/stream.hpp"

namespace vk {

void add_lift_kinds(Catalogue& kinds) {
    kinds.add<o_elevator>({.rig = rig_elevator, .depth = layer::Instances});
    // The flag watches_bounds goes with outside_room(): this cabin and the conveyor box destroy
    // themselves there, which keeps endlessly spawned ones from piling up.
    kinds.add<o_elevator_large>({.rig = rig_elevator_large, .depth = layer::Instances, .watches_bounds = true});
    kinds.add<o_elevator_huge>({.rig = rig_elevator_huge, .depth = layer::Instances});
    kinds.add_zone<o_coll_elevator_event>(Kind::o_coll_elevator_event);
    // CallButton serves two kinds, this one and o_cargo_button, so the kind has to be named in
    // each call.
    kinds.add<CallButton>(Kind::o_elevator_button, {.rig = rig_elevator_button, .depth = layer::Objects});

    kinds.add<o_coll_event_elevators>({.mask = block_mask, .depth = layer::Props});
    kinds.add<o_elevator_large_button>({.rig = rig_elevator_large_button, .depth = layer::Objects});
    kinds.add<o_screen_arrow>({.rig = rig_screen_arrow, .depth = layer::Props});

    kinds.add<o_cargo>({.rig = rig_cargo, .depth = layer::Instances});
    kinds.add<o_cargo_large>({.rig = rig_cargo_large, .depth = layer::Instances});
    kinds.add<CallButton>(Kind::o_cargo_button, {.rig = rig_cargo_button, .depth = layer::Objects});

    kinds.add<o_elevator_move>({.rig = rig_elevator_move, .depth = layer::Instances});
    kinds.add<o_elevator_move_hor>({.rig = rig_elevator_move_hor, .depth = layer::Instances});

    kinds.add<o_conveyor>({.mask = {-256, 0, 256, 96}, .depth = layer::Floors});
    kinds.add<o_conveyor_box>({.sprite = sp_conveyor_box, .depth = layer::Objects, .watches_bounds = true});
    kinds.add_zone<o_create_conveyor_box>(Kind::o_create_conveyor_box);
}

}  // namespace vk
