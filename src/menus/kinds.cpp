/*
 * Registers the menu and advert kinds in the catalogue, with the rig, depth or persistence that
 * some of them need. add_menu_kinds() is the way in, and hands the same catalogue on to the
 * helpers.
 */
#include "art/adverts.hpp"
#include "art/hero.hpp"
#include "frame/catalogue.hpp"
#include "menus/achievements_screen.hpp"
#include "menus/adverts/points.hpp"
#include "menus/adverts/service.hpp"
#include "menus/adverts/video.hpp"
#include "menus/credits_screen.hpp"
#include "menus/death_screen.hpp"
#include "menus/main_menu.hpp"
#include "menus/pause_menu.hpp"
#include "menus/settings_screen.hpp"
#include "menus/skins_screen.hpp"
#include "menus/test_object.hpp"

namespace vk {

// Declared here by hand, so the signature must match the definition or the program won't link.
void add_story_kinds(Catalogue& kinds);

namespace {

void add_adverts(Catalogue& kinds) {
    // Persistent, so that the service it owns outlasts a change of room and adverts() finds it
    // again.
    kinds.add<o_advert_init>({.persistent = true});
    kinds.add<o_advert_video>();
    kinds.add<o_screen>({.rig = rig_screen, .depth = layer::Instances});
    kinds.add<o_tv>({.rig = rig_tv, .depth = layer::Instances});
    kinds.add<o_reward_box>({.rig = rig_reward_box, .depth = layer::Item - 1});  // its glass is in front of the item
}

}  // namespace

void add_menu_kinds(Catalogue& kinds) {
    // This and the next kind take the hero's rig and the player's depth.
    kinds.add<o_main_menu>({.rig = rig_player, .depth = layer::Player});
    kinds.add<o_player_skins>({.rig = rig_player, .depth = layer::Player});
    kinds.add<o_settings>();
    kinds.add<o_achivments>();
    kinds.add<o_credits>();
    kinds.add<o_pause>();
    kinds.add<o_death_screen>();
    kinds.add<o_TEST>();
    add_adverts(kinds);
    add_story_kinds(kinds);
}

}  // namespace vk
