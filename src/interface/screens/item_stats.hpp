#pragma once

#include <string>
#include <vector>

#include "frame/game.hpp"

namespace vk {

struct ItemStat {
    Text label;
    std::string value;
};

/// The lines under an item's description, with upgrades and skills worked in.
std::vector<ItemStat> item_stats(const Game& game, Item item);

}  // namespace vk
