#pragma once

#include "frame/state/state.hpp"

namespace vk {

/// The numbers are those of the save file, and run along the lines of the skill tree.
enum class Skill {
    lockpick = 1,
    lock,
    max_health,
    more_heal,
    extra_jump,
    explosion_shield,
    invulnerability,
    more_slots,
    dodge,
    move_speed,
    enemy_slowdown,
    critical_damage,
    critical_chance,
    inventory,
    more_loots,
};

constexpr int max_level(Skill skill) {
    constexpr Numbered<int, skill_count> levels{{3, 3, 5, 3, 1, 3, 3, 2, 3, 3, 1, 3, 3, 2, 3}};
    return levels[static_cast<int>(skill)];
}

/// Of each of a firearm's three upgrade tracks.
constexpr int max_upgrade_level = 3;

inline int level_of(const HeroStats& stats, Skill skill) {
    return stats.player_upgrade_level[static_cast<int>(skill)];
}

inline int inventory_rows(const HeroStats& stats) {
    return 9 + 3 * level_of(stats, Skill::inventory);
}

}  // namespace vk
