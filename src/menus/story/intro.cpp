/*
 * Runs the opening from one counter, percent_timer, which step advances and which picks the
 * sounds, the picture of the film and the fading of the title. The title's three alphas are the
 * only other state; they are drawn first and then moved on, once for each draw of the interface.
 */
#include "menus/story/intro.hpp"

#include "frame/transition.hpp"
#include "menus/story/film/cues.hpp"
#include "menus/story/film/film.hpp"
#include "sounds.hpp"

namespace vk {

void o_intro::step() {
    // The counter goes up before it is compared, and by one, so a cue is met exactly once; a jump
    // in it would skip sounds or the change of room.
    switch (++percent_timer) {
        case cue::meteor: game.audio.play(snd_intro_start_sweep); break;
        case cue::hit:
            game.audio.stop(snd_intro_start_sweep);
            game.audio.play(snd_intro_explosion_1);
            break;
        case cue::fall: game.audio.play(snd_intro_med); break;
        case cue::crash:
            game.audio.stop(snd_intro_med);
            game.audio.play(snd_intro_explosion_2);
            break;
        case cue::title: game.audio.play(snd_intro_sweep); break;
        case cue::end: room_transition(game, Room::rm_room_start); break;
        default: break;
    }
}

void o_intro::draw(Canvas& canvas) {
    film::draw(canvas, percent_timer);
}

void o_intro::draw_gui(Canvas& canvas) {
    draw_title(canvas);
    fade_title();
}

void o_intro::draw_title(Canvas& canvas) const {
    constexpr std::string_view second_word = "KELMARA";
    constexpr Font title_font{210, HAlign::centre, VAlign::middle};
    const Vec2 middle = game.gui_size / 2;

    canvas.set_font(title_font);
    canvas.text(middle + Vec2{0, -90}, "VORN", {.colour = Colour::bgr(4670645), .alpha = alpha1});
    canvas.text(middle + Vec2{0, 90}, second_word, {.colour = Colour::bgr(14142665), .alpha = alpha2});
    canvas.text(middle + Vec2{canvas.measure(second_word).x / 2 + 80, 125}, "2",
                {.scale = 0.7, .colour = Colour::bgr(8419703), .alpha = alpha3});
}

void o_intro::fade_title() {
    const auto faded = [this](double alpha, int appears) {
        // Each draw covers a part of the way that is left: from 0, a rise of 0.01 reaches about
        // 0.63 after 100 draws. Between title_held and title_fades the alpha stays as it is.
        if (percent_timer > cue::title_fades) return lerp(alpha, 0, 0.025);
        return percent_timer >= appears && percent_timer < cue::title_held ? lerp(alpha, 1, 0.01) : alpha;
    };
    alpha1 = faded(alpha1, cue::title);
    alpha2 = faded(alpha2, cue::title);
    alpha3 = faded(alpha3, cue::title_number);
}

}  // namespace vk
