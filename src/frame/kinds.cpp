/*
 * Fills the catalogue with the kinds of the frame, naming a depth, persistence or a fixed zone
 * only where a kind departs from the defaults. Kinds with a class of their own are added by type;
 * the camera anchor is a plain Object, and the zones after the room transition are told apart by
 * their Kind alone.
 */
#include "frame/camera.hpp"
#include "frame/catalogue.hpp"
#include "frame/gameplay.hpp"
#include "frame/light_controller.hpp"
#include "frame/save_warning.hpp"
#include "frame/screen.hpp"
#include "frame/transition.hpp"

namespace vk {

void add_frame_kinds(Catalogue& kinds) {
    kinds.add<o_init>();
    kinds.add<o_gameplay>({.persistent = true});
    kinds.add<o_loading>();
    kinds.add<o_camera>({.depth = layer::Camera});
    kinds.add<Object>(Kind::o_camera_anchor, {});
    kinds.add<o_background>();
    kinds.add<obj_light_ctrl>({.depth = layer::Light});
    kinds.add<o_save_warning>({.depth = layer::Prompts - 2, .persistent = true});  // over the notifications

    kinds.add_zone<o_coll_transition>(Kind::o_coll_transition);
    kinds.add_zone(Kind::o_coll, {.fixed = true});
    kinds.add_zone(Kind::o_coll_oneway, {.fixed = true});
    for (const Kind zone :
         {Kind::o_coll_oneway2, Kind::o_coll_door, Kind::o_coll_ventelation, Kind::o_coll_snow, Kind::o_coll_wind,
          Kind::o_coll_grav, Kind::o_coll_conveyor, Kind::o_coll_elevator_engine, Kind::o_coll_item}) {
        kinds.add_zone(zone);
    }
}

}  // namespace vk
