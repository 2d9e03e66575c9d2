/*
 * Runs the showcase and the two kinds of advert point. A use passes through switched_on(), which
 * claims the point by raising reward_get; the point then asks the service for a video and sets an
 * alarm. For a wall screen the alarm number carries the outcome: one frees the point again, the
 * other raises hatch_open on the showcase, which acts on it in its own step().
 */
#include "menus/adverts/points.hpp"

#include "art/adverts.hpp"
#include "art/frame.hpp"
#include "frame/item_settings.hpp"
#include "frame/text.hpp"
#include "hero/player.hpp"
#include "interface/pickups.hpp"
#include "menus/adverts/service.hpp"
#include "sounds.hpp"

namespace vk {

void o_reward_box::read_settings(Settings& settings) {
    read_item(settings, "reward", reward);
    settings.read("coll", coll);
}

void o_reward_box::create() {
    drop_item(game, {x, y - 100}, reward, 1);
}

void o_reward_box::step() {
    // Without a hero the hatch waits: hatch_open stays set, so the box opens in the first step
    // that has one.
    if (!hatch_open || open || game.hero() == nullptr) return;
    open = true;
    game.audio.play(snd_reward_box_open);
    skeleton.play_once(anim::open);
    if (coll) coll->destroy();
}

bool AdvertPoint::available() const {
    constexpr double dist = 300;
    const o_player* hero = game.hero();
    // Measured from a spot 200 further along y. A point at (0, 0) reaches a hero at (300, 200),
    // but not one at (300, 0), who is about 361 from that spot.
    return !reward_get && hero != nullptr && distance(hero->position(), {x, y + 200}) <= dist;
}

bool AdvertPoint::switched_on() {
    // The use is taken only after all the tests have passed, so one that this point can't serve is
    // left untaken.
    if (!available() || !use_requested() || game.screens.craft_open) return false;
    take_use();
    reward_get = true;
    return true;
}

void AdvertPoint::offer_video(double prompt_height) {
    offer(available(), {.height = prompt_height});
}

void AdvertPoint::light_up(double size, Vec2 offset) {
    constexpr Colour cyan = Colour::bgr(16776960);
    image_speed = 0.5;
    fake_light_ini(*this, sp_light, size, size, cyan, 0.5);
    move_light(position() + offset);
}

void o_screen::read_settings(Settings& settings) {
    settings.read("anim", anim, {{"1", attachment::n1}, {"3", attachment::n3}, {"4", attachment::n4}});
    settings.read("box", box);
    settings.read("crack", crack);
}

void o_screen::create() {
    adverts(game).prepare_rewarded(rewarded_unit);
    adverts(game).prepare_interstitial(interstitial_unit);
    light_up(2, {});
    if (anim) skeleton.set_attachment(slot::n2, anim);
    if (crack) skeleton.set_attachment(slot::crack, attachment::crack);
}

bool o_screen::offers_videos() const {
    return anim == attachment::n4;
}

void o_screen::step() {
    if (!offers_videos() || !switched_on()) return;
    if (box) {
        // A return of 0 means that no video came up, for instance because another was running. The
        // alarm then frees the point instead of paying.
        alarm[adverts(game).show_rewarded() == 0 ? nothing_shown : video_watched] = busy_time;
    } else {
        adverts(game).show_interstitial();
        alarm[video_watched] = busy_time;
    }
}

void o_screen::on_alarm(int number) {
    if (number == nothing_shown) {
        // The hero may try again. The path below leaves reward_get set, which limits the screen to
        // one video.
        reward_get = false;
        return;
    }
    if (box) box->hatch_open = true;
    game.achievements.count(Achievement::well_done);
    turn_green();
}

void o_screen::turn_green() {
    skeleton.set_attachment(slot::screen, attachment::screen_green);
    skeleton.set_attachment(slot::n1, attachment::n1_green);
    skeleton.set_attachment(slot::n2, attachment::n2);
    for (const SlotId line : {slot::line, slot::line2}) skeleton.set_attachment(line, attachment::line_green);
    Light_Color = colour::green;
}

void o_screen::draw(Canvas& canvas) {
    draw_self(canvas);
    if (offers_videos()) offer_video(300);
}

void o_tv::create() {
    adverts(game).prepare_interstitial(interstitial_unit);
    light_up(1.5, {-40, -200});
    play_at(snd_tv, {500, 50}, {.loop = true});
}

void o_tv::step() {
    if (!switched_on()) return;
    adverts(game).show_interstitial();
    game.achievements.count(Achievement::well_done);
    // The alarm clears reward_get, so the set can be used again.
    alarm[0] = busy_time;
}

void o_tv::draw(Canvas& canvas) {
    draw_self(canvas);
    offer_video(400);
}

void o_tv::room_end() {
    // The sound loops, so it doesn't end by itself.
    game.audio.stop(snd_tv);
}

}  // namespace vk
