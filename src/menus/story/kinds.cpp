/*
 * Registers the story's object kinds with the catalogue it is given, one of them as a trigger.
 */
#include "art/story.hpp"
#include "frame/catalogue.hpp"
#include "menus/story/ending.hpp"
#include "menus/story/intro.hpp"

namespace vk {

void add_story_kinds(Catalogue& kinds) {
    kinds.add<o_intro>();
    kinds.add<o_ship_end>({.sprite = sp_ship_end, .depth = layer::Instances});
    kinds.add_trigger<o_event_hardcore_complete>();
}

}  // namespace vk
