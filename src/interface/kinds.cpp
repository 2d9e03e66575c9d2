/*
 * Registers the interface's kinds of object with the catalogue, each with its depth and, where it
 * needs them, a sprite, a mask or the kinds it touches. The interface and the transition are
 * persistent, so they outlive a change of room.
 */
#include "art/interface.hpp"
#include "frame/catalogue.hpp"
#include "interface/bench.hpp"
#include "interface/chest.hpp"
#include "interface/experience.hpp"
#include "interface/fader.hpp"
#include "interface/interface.hpp"
#include "interface/notification.hpp"
#include "interface/pickups.hpp"

namespace vk {

void add_interface_kinds(Catalogue& kinds) {
    kinds.add<o_interface>({.depth = layer::Interface, .persistent = true});
    kinds.add<o_transition>({.depth = layer::Fader, .persistent = true});
    kinds.add<o_notification>({.depth = layer::Prompts - 1});  // over the prompt of a bench or a locker

    // One mask of 80 by 100 around the origin serves all three pickups, so their reach does not
    // depend on the size of their pictures.
    constexpr Rect pickup_mask{-40, -50, 40, 50};
    kinds.add<o_item>({.sprite = sp_ui_items, .mask = pickup_mask, .depth = layer::Item});
    kinds.add<o_modules>({.sprite = sp_ui_module, .mask = pickup_mask, .depth = layer::Item});
    kinds.add<o_nut>({.sprite = sp_nut, .mask = pickup_mask, .depth = layer::Item});
    kinds.add<o_fx_pickup>({.sprite = sp_fx_pickup, .depth = layer::Instances});

    kinds.add<o_experience>(
        {.sprite = sp_experience, .depth = layer::Bullets, .touches = {Kind::o_experience, Kind::o_player}});
    kinds.add<o_fx_experience>({.depth = layer::Bullets});
    kinds.add<o_fx_level_up>({.sprite = sp_fx_level_up, .depth = layer::Item});

    kinds.add<o_container>({.rig = rig_container, .depth = layer::Objects});
    // One class serves three kinds, so the kind has to be named in each call.
    kinds.add<Bench>(Kind::o_workbench, {.sprite = sp_workbench, .depth = layer::Objects});
    kinds.add<Bench>(Kind::o_weapon_module, {.sprite = sp_weapon_module, .depth = layer::Objects});
    kinds.add<Bench>(Kind::o_weapon_upgrade, {.sprite = sp_weapon_upgrade, .depth = layer::Objects});
}

}  // namespace vk
