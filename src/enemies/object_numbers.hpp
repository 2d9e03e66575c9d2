#pragma once

#include <optional>
#include <string_view>

#include "enemies/enemy.hpp"

namespace vk {

/// A room setting that names a kind of enemy by its object number. 0 names none.
void read_enemy_kind(Settings& settings, std::string_view name, std::optional<Kind>& field);

/// Null when `kind` is no enemy.
o_enemy_parent* spawn_enemy(Game& game, Kind kind, Vec2 at);

}  // namespace vk
