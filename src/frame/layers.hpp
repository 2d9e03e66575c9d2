#pragma once

#include <array>

#include "runtime/rooms/sprite_layer.hpp"

/// Depths: greater is farther back. The GUI is drawn in the same order, over all of the world.
namespace vk::layer {

constexpr int Sky = 2500;
constexpr int Background_4 = 2400;
constexpr int Background_3 = 2300;
constexpr int Background_2 = 2200;
constexpr int Background_1 = 2100;
constexpr int Wall = 1900;   ///< The back wall that spaces dress themselves with.
constexpr int Decor = 1700;  ///< Scenery placed by hand.
constexpr int Smoke = 1500;
constexpr int Props = 1200;  ///< Lamps, fans and other scenery that moves.
constexpr int Instances = 900;
constexpr int Objects = 800;
constexpr int Item = 500;
constexpr int Enemy = 400;
constexpr int Player = 300;
constexpr int Terrain = 250;  ///< Hides what slides into a wall or a floor.
constexpr int Floors = 230;   ///< Scenery over the terrain, and the covers of secret places.
constexpr int Bullets = 200;
constexpr int Explosion = 100;
constexpr int Collision = 50;
constexpr int FG_Y = 30;
constexpr int FG = 20;
constexpr int Light = 10;  ///< The darkness lies over everything farther back.
constexpr int Interface = 0;
constexpr int Prompts = -1000;
constexpr int Blasts = -1000;  ///< The great blasts flare over the foreground and through the darkness.
constexpr int Camera = -5000;
constexpr int Fader = -10000;

/// The layers that a room's file may name.
constexpr auto named = std::to_array<rt::LayerName>({
    {"Sky", Sky},
    {"Background_4", Background_4},
    {"Background_3", Background_3},
    {"Background_2", Background_2},
    {"Background_1", Background_1},
    {"Decor", Decor},
    {"Smoke", Smoke},
    {"Props", Props},
    {"Instances", Instances},
    {"Objects", Objects},
    {"Item", Item},
    {"Enemy", Enemy},
    {"Player", Player},
    {"Floors", Floors},
    {"Bullets", Bullets},
    {"Explosion", Explosion},
    {"Collision", Collision},
    {"FG_Y", FG_Y},
    {"FG", FG},
});

}  // namespace vk::layer
