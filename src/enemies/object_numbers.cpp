/*
 * Translates between room settings and living enemies: the first function reads an object number
 * into an optional Kind, and the second creates an enemy of a Kind and hands it back typed.
 */
#include "enemies/object_numbers.hpp"

namespace vk {

void read_enemy_kind(Settings& settings, std::string_view name, std::optional<Kind>& field) {
    settings.read<std::optional<Kind>>(name, field,
                                       {{"0", std::nullopt},
                                        {"28", Kind::o_enemy_bug},
                                        {"93", Kind::o_enemy_fly},
                                        {"171", Kind::o_enemy_explosion},
                                        {"197", Kind::o_enemy_spike},
                                        {"207", Kind::o_enemy_boss_bug},
                                        {"18", Kind::o_enemy_boss_poison}});
}

// The object is created before the cast is tried, so a kind that is no enemy still enters the
// game, and null only says that there is no enemy to set up.
o_enemy_parent* spawn_enemy(Game& game, Kind kind, Vec2 at) {
    return dynamic_cast<o_enemy_parent*>(&game.create(kind, at));
}

}  // namespace vk
