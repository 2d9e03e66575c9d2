#pragma once

#include <span>
#include <string_view>

#include "bench/meter.hpp"

namespace vk {

struct Scene {
    std::string_view name;
    void (*play)(Rehearsal& play, Meter& meter);
};

/// The heaviest moments of the game. Each throws if what it is meant to show did not happen.
std::span<const Scene> heavy_scenes();

/// Saves a hero with the fastest gun and rounds to spare.
void arm_for_the_bench(Game& game);

}  // namespace vk
