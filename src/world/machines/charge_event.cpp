/*
 * Runs the arena fight around the battery: a floor button that charges it, and a trigger that ends
 * the event. The first press starts the music and the waves, which go on whether or not the button
 * stays down. The trigger clears music_play on the buttons, fades the music out, and destroys
 * itself once there is silence.
 */
#include "world/machines/charge_event.hpp"

#include "art/machines.hpp"
#include "enemies/object_numbers.hpp"
#include "sounds.hpp"

namespace vk {
namespace {

constexpr int wave_interval = seconds(3.5);
constexpr int crowd = 8;  // with this many about, the next wave waits

/// One end of the arena.
struct Entrance {
    Vec2 on_foot;
    Vec2 in_the_air;
};
constexpr auto entrances = std::to_array<Entrance>({
    {{223, 6245}, {212, 6097}},
    {{11140, 6270}, {11107, 6126}},
});

}  // namespace

o_charge_button::o_charge_button(Game& game) : FloorPlate(game, sp_charge_socket) {}

void o_charge_button::switched() {
    // Set on a press and not cleared on release: stepping off halts the charge, but the enemies
    // keep coming.
    if (pressed) music_play = true;
    if (screen) screen->state = pressed ? o_screen_battery::State::charge : o_screen_battery::State::idle;
}

void o_charge_button::sound_click(double pitch) const {
    game.audio.play(snd_press_button, {.pitch = pitch});
}

void o_charge_button::step() {
    FloorPlate::step();
    if (!music_play || game.hero_died()) return;

    keep_music_playing();
    // The timer runs on while the arena is crowded, so a wave that is due comes on the first step
    // with fewer than 8 about. Each wave adds two, so 7 can become 9.
    if (++timer_spawn < wave_interval || game.count(Kind::o_enemy_parent) >= crowd) return;
    timer_spawn = 0;
    send_wave();
}

void o_charge_button::keep_music_playing() const {
    game.audio.stop(snd_main);  // on every step, since the play controller keeps starting it
    game.audio.set_gain(snd_music_1, 1);
    if (!game.audio.is_playing(snd_music_1)) game.audio.play(snd_music_1, {.loop = true});
}

void o_charge_button::send_wave() const {
    for (const Entrance& entrance : entrances) {
        const Kind kind = game.random.choose({Kind::o_enemy_bug, Kind::o_enemy_fly, Kind::o_enemy_explosion});
        // Only the bug starts on the ground; the other two kinds use the higher point.
        const Vec2 at = kind == Kind::o_enemy_bug ? entrance.on_foot : entrance.in_the_air;
        o_enemy_parent& enemy = *spawn_enemy(game, kind, at);
        enemy.experience = 0;
        // Wave enemies start out chasing and turned to the hero, with no need to notice him first.
        enemy.state = EnemyState::chase;
        face_hero(enemy);
    }
}

void o_charge_button::room_end() {
    game.audio.stop(snd_music_1);
}

void o_event_charge_stop::collision(Instance& /*hero*/) {
    constexpr double fade_milliseconds = 1000;

    if (elevator) elevator->lock = true;
    game.achievements.count(Achievement::defender);
    // This must come with the fade: a button still playing would set the gain back to 1 on every
    // step, and the music would never reach silence.
    game.each<o_charge_button>([](o_charge_button& button) { button.music_play = false; });
    // The hero may touch this for many steps, but the fade is begun only once.
    if (!stop) game.audio.set_gain(snd_music_1, 0, fade_milliseconds);
    stop = true;
}

void o_event_charge_stop::step() {
    if (!stop || game.audio.gain(snd_music_1) > 0) return;
    game.audio.stop(snd_music_1);
    destroy();
}

}  // namespace vk
