/*
 * Registers the kinds that belong to levels, with their pictures or rigs and drawing layers.
 * add_level_kinds() is the single way in and hands the same catalogue to one helper per group; the
 * lamps register themselves from their own table. A class that serves several kinds is given its
 * kind explicitly, while one that names its own object_index can often go without.
 */
#include "art/levels.hpp"
#include "frame/catalogue.hpp"
#include "levels/events.hpp"
#include "levels/lamp.hpp"
#include "levels/music_box.hpp"
#include "levels/props.hpp"
#include "levels/scenery/room_scenery.hpp"
#include "levels/tips.hpp"

namespace vk {
namespace {

void add_tips(Catalogue& kinds) {
    for (const Kind panel : {Kind::o_tip, Kind::o_tip_joystick}) kinds.add<TipPanel>(panel, {.depth = layer::Prompts});
    kinds.add_trigger<o_coll_tip_1>();
    kinds.add_zone<o_coll_tip_2>(Kind::o_coll_tip_2);
    kinds.add_zone<o_coll_tip_3>(Kind::o_coll_tip_3);
    for (const Kind tip : {Kind::o_coll_tip_4, Kind::o_coll_tip_5}) kinds.add_trigger<FurnitureTip>(tip);
}

void add_events(Catalogue& kinds) {
    kinds.add_trigger<o_event_trigger>();
    kinds.add_trigger<o_coll_event_lamp>();
    kinds.add_trigger<o_coll_event_lamps>();
    kinds.add_trigger<o_coll_event_siren>();
    // These three look for their cue in step() and override no collision(), unlike the four
    // triggers above, which act on being touched.
    kinds.add_zone<o_coll_event_1>(Kind::o_coll_event_1);
    kinds.add_zone<o_coll_event_2>(Kind::o_coll_event_2);
    kinds.add_zone<o_coll_event_camera>(Kind::o_coll_event_camera);
}

void add_props(Catalogue& kinds) {
    kinds.add<o_music_box>({.rig = rig_music_box, .depth = layer::Instances});
    kinds.add<o_fx_note>({.depth = layer::Objects});
    kinds.add<o_grass_4>({.rig = rig_grass, .depth = layer::Props});
    // Both kinds share a class, which asks kind() in create() to choose the sound and the speed
    // from which it hums.
    kinds.add<HummingMachine>(Kind::o_fan_small, {.rig = rig_fan_small, .depth = layer::Props});
    kinds.add<HummingMachine>(Kind::o_panel_gears_1, {.rig = rig_panel_gears, .depth = layer::Props});
    kinds.add<o_fan_big>({.rig = rig_fan_big, .depth = layer::Props});
    kinds.add<o_screen_exit>({.rig = rig_screen_exit, .depth = layer::Props});
}

}  // namespace

void add_level_kinds(Catalogue& kinds) {
    kinds.add<o_scenery>();
    kinds.add<o_scenery_plane>();
    kinds.add<Object>(Kind::o_scenery_glow, {.visible = false});
    add_lamp_kinds(kinds);
    add_tips(kinds);
    add_events(kinds);
    add_props(kinds);
}

}  // namespace vk
