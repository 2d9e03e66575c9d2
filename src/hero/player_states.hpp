#pragma once

namespace vk {

class o_player;

/// Run once a step, after the input and before gravity: chooses the animation and moves the hero.
using PlayerState = void (*)(o_player& hero);

/// Standing, running or in the air.
void player_idle(o_player& hero);
/// Setting down a mine, the remote robot or a turret.
void player_mine(o_player& hero);
void player_poisin_bomb(o_player& hero);
void player_turret(o_player& hero);
/// Knocked back by a hit.
void player_bonk(o_player& hero);
/// Held still, even in the air, while the fader runs.
void player_transition(o_player& hero);

}  // namespace vk
