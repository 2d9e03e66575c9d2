#pragma once

#include <string>

#include <fmt/format.h>

#include "enemies/enemy.hpp"
#include "support/test_room.hpp"

namespace vk {

/// The saved keys of a hero who has `count` of `item` in hand, and `rounds` in reserve.
inline std::string holding(Item item, int count = 1, int rounds = 0) {
    return fmt::format(
        "item0_i={0} item0_n={1} item1_i=4 item1_n={2} bullets={2} equipped_slot[1]=1 equip_slot[1]={0} "
        "check_slot[1]=0 weapon_equip=1 swap_selected_slot={0} ",
        static_cast<int>(item), count, rounds);
}

/// A bug that stands still and takes a lot.
inline o_enemy_parent& place_dummy(TestRoom& room, double x) {
    auto& bug = room.place<o_enemy_parent>(fmt::format("o_enemy_bug {} {}", x, TestRoom::floor));
    bug.hp = 100;
    bug.stun(100'000);
    return bug;
}

}  // namespace vk
