/*
 * Blows air up a column by turns, with the fan and the streaks following it. While active, the
 * column counts its steps, plays its sound, sends streaks and pushes the hero up; rest() then
 * silences it and sets the alarm that starts the next blow.
 */
#include "world/machines/air_vent.hpp"

#include <algorithm>

#include "art/machines.hpp"
#include "hero/player.hpp"
#include "sounds.hpp"

namespace vk {

void o_air_coll_ver::read_settings(Settings& settings) {
    settings.read("air", air);
    settings.read("time_active", time_active);
    settings.read("time_off", time_off);
    settings.read("part_life", part_life);
}

void o_air_coll_ver::step() {
    constexpr int streak_interval = 10;
    if (!air_active) return;

    // The loop is started once and afterwards only muted and restored through its gain.
    if (!aud) aud = game.audio.play_at(snd_air, outlet(), {2000, 500}, {.loop = true});
    game.audio.set_gain(aud, 1);
    if (++timer >= time_active) return rest();
    if (++timer_create == streak_interval) send_streak();
}

Vec2 o_air_coll_ver::outlet() const {
    constexpr double fan_height = 80;
    return {x, (air ? air->y : bbox().bottom) - fan_height};
}

void o_air_coll_ver::send_streak() {
    constexpr double seen_within = 4000;
    constexpr int spread = 150;

    // The reset comes before the distance check. Without it, the count would pass the interval
    // while the hero is far away, and no streak would come for the rest of the blow.
    timer_create = 0;
    const o_player* hero = game.hero();
    if (hero != nullptr && distance_to(*hero) > seen_within) return;
    const double aside = game.random.whole(-spread, spread);
    // The effect's create() sets an alarm of one step instead of emitting, so life can be filled
    // in here before it is read.
    game.create<o_fx_air_v>(outlet() + Vec2{aside, 0}).life = part_life;
}

void o_air_coll_ver::rest() {
    game.audio.set_gain(aud, 0);
    air_active = false;
    timer = 0;
    timer_create = 0;
    alarm[0] = time_off;
}

void o_air_coll_ver::collision(Instance& hero) {
    constexpr double lift = 3;  // one more than gravity
    if (air_active) static_cast<o_player&>(hero).v_speed -= lift;
}

void o_air::step() {
    skeleton.play(air && air->air_active ? anim::air : anim::idle);
}

void o_fx_air_v::on_alarm(int /*number*/) {
    constexpr int fade_steps = 20;
    constexpr double first_alpha = 0.5;

    const int steps = std::min(life, fade_steps);
    // A short life cuts the fade off partway. Life 10 gives 10 steps, ending at 0.5 x 10 / 20 =
    // 0.25; a life of 20 or more fades to 0.
    const double last_alpha = first_alpha * (fade_steps - steps) / fade_steps;
    emit({.sprite = sp_air_streak,
          .speed = {50, 60, 0.1, 1},
          .direction = {90, 90},
          .life = {steps, steps},
          .alpha = {first_alpha, (first_alpha + last_alpha) / 2, last_alpha}},
         1);
}

}  // namespace vk
