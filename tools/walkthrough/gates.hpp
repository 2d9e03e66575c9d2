#pragma once

#include <array>

#include "frame/game.hpp"

// Lasers and wall turrets: each sweeps a fixed lane, and is passed in the pause after it has fired.
namespace vk {

inline constexpr std::array gate_kinds{Kind::o_laser_beam, Kind::o_laser_2_beam, Kind::o_laser_beam_h,
                                       Kind::o_laser_beam_h2, Kind::o_turret_wall};

struct Gate {
    const Instance* source;
    Rect lane;
};

/// Those that are not far from `place`.
std::vector<Gate> gates_near(const Game& game, Vec2 place);
bool is_firing(const Instance& gate);

}  // namespace vk
