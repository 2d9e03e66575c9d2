#pragma once

namespace vk {

class Game;

/// For every screen that may cut a boss fight short: stops its music and undoes its fades.
void boss_music_control(Game& game);

}  // namespace vk
