/*
 * Gathers the game's content: a table of object kinds, which one function for each part of the
 * game helps to fill, and the assets, texts and scenery themes read from the baked directory.
 */
#include "frame/content.hpp"

#include "frame/catalogue.hpp"
#include "frame/layers.hpp"
#include "levels/scenery/theme.hpp"

// The one place that knows every folder of the game.
namespace vk {

void add_frame_kinds(Catalogue& kinds);
void add_hero_kinds(Catalogue& kinds);
void add_interface_kinds(Catalogue& kinds);
void add_combat_kinds(Catalogue& kinds);
void add_enemy_kinds(Catalogue& kinds);
void add_world_kinds(Catalogue& kinds);
void add_level_kinds(Catalogue& kinds);
void add_menu_kinds(Catalogue& kinds);

namespace {

KindTable all_kinds() {
    KindTable table({
#define KIND(name) #name,
#include "frame/kinds.def"
#undef KIND
    });
    // The catalogue fills `table` in place, so it is the table that is returned.
    Catalogue kinds(table);
    add_frame_kinds(kinds);
    add_hero_kinds(kinds);
    add_interface_kinds(kinds);
    add_combat_kinds(kinds);
    add_enemy_kinds(kinds);
    add_world_kinds(kinds);
    add_level_kinds(kinds);
    add_menu_kinds(kinds);
    return table;
}

}  // namespace

// The themes need `assets.atlas`, so `assets` must be declared ahead of `themes` in the class:
// members are initialised in order of declaration, whatever the order here.
Content::Content(const std::filesystem::path& baked)
    : assets(baked),
      blueprint{all_kinds(), {layer::named.begin(), layer::named.end()}, Kind::o_coll},
      english(TextTable::load(baked / "text" / "english.txt")),
      russian(TextTable::load(baked / "text" / "russian.txt")),
      themes(std::make_shared<scenery::Themes>(scenery::Themes::load(baked / "themes", assets.atlas))) {}

}  // namespace vk
