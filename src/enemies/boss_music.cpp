/*
 * Stops the boss track, puts its gain back to 1, and does the same for the main track's gain
 * unless `press_music` is set.
 */
#include "enemies/boss_music.hpp"

#include "frame/game.hpp"
#include "sounds.hpp"

namespace vk {

void boss_music_control(Game& game) {
    game.audio.set_gain(snd_music_boss, 1);
    game.audio.stop(snd_music_boss);
    if (!game.options.press_music) game.audio.set_gain(snd_main, 1);
}

}  // namespace vk
