#pragma once

#include <array>
#include <optional>

#include "frame/state/state.hpp"

namespace vk {

class Game;

/// By achievement: the number of the skin that it unlocks, or 0. An achievement's icon is its own frame of
/// `sp_ui_achiev` and of `sp_ui_achiev_gray`.
constexpr std::array<int, achievement_count> reward_skins{2, 6, 3, 5, 9, 0, 0, 4, 7, 8, 0, 0};

/// Marks every achievement whose counter has reached its target as earned, and saves that with its skin at once.
/// Gives the last of those that are new.
std::optional<Achievement> unlock_achievements(Game& game);

}  // namespace vk
