#pragma once

#include "hero/actor.hpp"

// How the player's two bodies, the hero and the remote robot, get about on foot.
namespace vk {

/// Tries every platform and lift. True when `walker` stands on one.
bool ride_platforms(Actor& walker);
bool on_solid_ground(const Actor& walker);
/// What a conveyor under `walker` adds to its horizontal speed.
double conveyor_push(const Actor& walker);
/// -1, 0 or 1, by the keys A and D and by the movement stick.
int key_direction(const Game& game);
int stick_direction(const Controls& controls);

/// Dust or snow, and the sound of it.
void make_footstep(const Actor& walker);
void make_landing(const Actor& walker);

}  // namespace vk
