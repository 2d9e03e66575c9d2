/*
 * Answers what an item is used for and which kind of slot accepts it. The slot checks go through
 * `item_info`, whose default for anything that is not an item makes them refuse it.
 */
#include "interface/rules/items.hpp"

#include "frame/state/numbered.hpp"

namespace vk {
namespace {

// The rows are found by the item's number alone, so their order must be that of `Item`; a row put
// in the wrong place changes the use and description of the items after it.
constexpr Numbered<ItemInfo, item_count> item_table{{{
    {ItemUse::medkit, Text::about_medkit},
    {ItemUse::medkit, Text::about_medkit},
    {ItemUse::deployable, Text::about_mine},
    {ItemUse::none, Text::about_ammo},
    {ItemUse::none, Text::about_lockpick},
    {ItemUse::component, Text::about_component},  // wire
    {ItemUse::component, Text::about_component},  // scrap
    {ItemUse::component, Text::about_component},  // rag
    {ItemUse::none, Text::about_key_card},
    {ItemUse::armor, Text::about_armor},
    {ItemUse::component, Text::about_component},  // bolt
    {ItemUse::deployable, Text::about_bot},
    {ItemUse::firearm, Text::about_shotgun},
    {ItemUse::melee, Text::about_pipe},
    {ItemUse::firearm, Text::about_medium_machine_gun},
    {ItemUse::firearm, Text::about_small_blaster},
    {ItemUse::melee, Text::about_wrench},
    {ItemUse::component, Text::about_component},  // battery
    {ItemUse::deployable, Text::about_turret},
    {ItemUse::melee, Text::about_axe},
    {ItemUse::firearm, Text::about_small_machine_gun},
    {ItemUse::firearm, Text::about_sniper_rifle},
    {ItemUse::firearm, Text::about_medium_blaster},
    {ItemUse::none, std::nullopt},  // freeze gun
    {ItemUse::none, Text::about_key_card},
}}};

}  // namespace

ItemInfo item_info(Item item) {
    return is_item(item) ? item_table[static_cast<int>(item)] : ItemInfo{};
}

bool fits_quick_slot(Item item) {
    // Weapons are recognised by `is_weapon`, not by the use in the table, so a new weapon has to
    // be known there too.
    return is_weapon(item) || item_info(item).use == ItemUse::deployable;
}

bool fits_heal_slot(Item item) {
    return item_info(item).use == ItemUse::medkit;
}

}  // namespace vk
