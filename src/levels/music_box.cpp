/*
 * Lets the hero switch a music box on and off, with its melody taking the place of the room's
 * music. toggle() only flips music_play and locks the switch for 40 steps. step() then brings
 * sound and notes into line with that flag at every step, so both keep_playing() and fall_silent()
 * are written to be called again and again.
 */
#include "levels/music_box.hpp"

#include "art/levels.hpp"
#include "hero/touch_buttons.hpp"
#include "sounds.hpp"

namespace vk {
namespace {

/// What the melody takes the place of.
constexpr std::array room_music{snd_main, snd_room_rest};

}  // namespace

void o_music_box::create() {
    constexpr double mix_seconds = 0.2;
    skeleton.set_mix(anim::play, anim::off, mix_seconds);
    skeleton.set_mix(anim::off, anim::play, mix_seconds);
    game.create<o_fx_note>({x - 80, y - 200});
}

bool o_music_box::in_reach() const {
    // During the lock the box counts as out of reach, which also withdraws the prompt in draw().
    return !click && hero_within(180);
}

void o_music_box::step() {
    if (in_reach() && (game.input.pressed(Key::E) || TouchButtons::pressed(game, TouchButtons::action, 0))) toggle();

    image_speed = music_play ? 0.8 : 1;
    skeleton.play(music_play ? anim::play : anim::off);
    if (music_play) {
        keep_playing();
    } else {
        fall_silent();
    }
}

void o_music_box::toggle() {
    click = true;
    alarm[0] = 40;
    game.audio.play(snd_switch);
    music_play = !music_play;
    text_destroy();
}

void o_music_box::keep_playing() {
    // The melody itself tells whether the start has been made, so the notes are created once for
    // each start and not at every step.
    if (game.audio.is_playing(snd_music_box)) return;
    for (const SoundId music : room_music) game.audio.pause(music);
    // After the hero's death the room's music is still held back, but the melody does not start
    // again.
    if (game.hero_died()) return;
    play_at(snd_music_box, {3000, 1000}, {.priority = 30, .loop = true});
    game.create<o_fx_note>({x - 130, y - 230});
}

void o_music_box::fall_silent() {
    game.each<o_fx_note>([](o_fx_note& notes) { notes.stop(); });
    for (const SoundId music : room_music) game.audio.resume(music);
    game.audio.stop(snd_music_box);
}

void o_music_box::draw(Canvas& canvas) {
    draw_self(canvas);
    offer(in_reach(), {.height = 400});
}

void o_fx_note::on_alarm(int /*number*/) {
    // Each note sets the alarm for the next, 30 steps on, so clearing the alarm in stop() is
    // enough to end the chain.
    alarm[0] = 30;
    emit({.sprite = sp_note,
          .size = {1, 1, -0.02, 0.1},
          .speed = {6, 7, -0.2, 1},
          .direction = {70, 130},
          .life = {30, 35},
          .colour = Colour::bgr(game.random.choose({12548656U, 3194683U, 3158207U, 3188671U}))},
         1);
}

}  // namespace vk
