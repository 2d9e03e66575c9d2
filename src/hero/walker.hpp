#pragma once

#include "hero/actor.hpp"

// How the player's two bodies, the hero and the remote robot, get about on foot.
namespace vk {

/// Tries every platform and lift. True when `walker` stands on one.
bool ride_platforms(Actor& walker);
bool on_solid_ground(const Actor& walker);
/// The conveyors of a room all run one way.
double belt_speed(Room room);
/// What a conveyor under `walker` adds to its horizontal speed.
double conveyor_push(const Actor& walker);
/// -1, 0 or 1, by the keys A and D and by the movement stick.
int key_direction(const Game& game);
int stick_direction(const Controls& controls);

/// Plays "jump", "run" or "idle", and marks a landing with its puff and its sound. Only the movement stick runs.
void choose_gait(Actor& walker, bool standing, bool running);

/// A puff of dust or snow, and the sound of it, at every stride of "run".
class Footsteps {
public:
    void follow(const Actor& walker);

private:
    int timer_sound_footstep = 0;
};

}  // namespace vk
