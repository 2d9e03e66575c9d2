#pragma once

#include <optional>

#include "frame/state/item.hpp"
#include "frame/text_table.hpp"

namespace vk {

enum class ItemUse { none, component, medkit, armor, deployable, firearm, melee };

struct ItemInfo {
    ItemUse use = ItemUse::none;
    std::optional<Text> about;
};

constexpr bool is_item(Item item) {
    return item > Item::none && static_cast<int>(item) <= item_count;
}

/// What is not an item has no use and no description.
ItemInfo item_info(Item item);

constexpr Text item_name(Item item) {
    return is_item(item) ? Text::item_names + (static_cast<int>(item) - 1) : Text::nothing;
}

/// Its frame of `sp_ui_items`.
constexpr double item_icon(Item item) {
    return static_cast<int>(item) - 1;
}

constexpr bool is_weapon(Item item) {
    return is_firearm(item) || melee_index(item) != 0;
}

/// Without the key card there is no way on.
constexpr bool can_break(Item item) {
    return is_item(item) && item != Item::key_card;
}

bool fits_quick_slot(Item item);
bool fits_heal_slot(Item item);

}  // namespace vk
