#pragma once

#include <optional>

#include "frame/game.hpp"

namespace vk {

struct ByDifficulty {
    double normal = 0;
    double hardcore = 0;

    double in(const Game& game) const { return game.flow.hardcore() ? hardcore : normal; }
};

/// The steps of a wind-up on which it is heard and on which it lands. The animation is drawn to the same count.
struct WindUp {
    int heard_on = 0;
    int lands_on = 0;
};

/// Where a blow falls, for a creature that faces right, and the scale of its hitbox.
struct Strike {
    Vec2 at;
    Vec2 scale;
};

struct Cries {
    SoundId notice;
    SoundId give_up;
    SoundId wind_up;
};

/// The numbers of one kind of creature. Distances are pixels and times are steps.
struct Species {
    ByDifficulty hp_max;
    ByDifficulty move_speed;
    ByDifficulty chase_speed;  ///< A factor on `move_speed`.
    ByDifficulty aggro_radius;
    int first_wander = 0;  ///< How long it wanders before its first pause.
    int patience = 0;      ///< How long it chases before it gives up.
    WindUp wind_up;
    Strike strike;
    int recovery = 0;  ///< The wait after an attack.
    int experience = 0;
    std::optional<Kind> corpse;
    Cries cries;
};

/// How far a creature's sounds carry.
constexpr Falloff enemy_earshot{2000, 500};

}  // namespace vk
