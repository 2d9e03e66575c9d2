#pragma once

#include <string_view>

#include "frame/kind.hpp"
#include "frame/state/item.hpp"
#include "runtime/rooms/settings.hpp"

namespace vk {

/// A room setting that holds an item's id.
inline void read_item(Settings& settings, std::string_view name, Item& field) {
    settings.read(name, field);
    if (field < Item::none || static_cast<int>(field) > item_count) settings.fail(name, "is no item's id");
}

}  // namespace vk
