/*
 * Plays a commercial of fixed length from a single step counter. choose_spot() has to come before
 * the first end_step() or drawing, as it sets the spot and both skeletons. The first end_step()
 * freezes the world, and each one moves age on; the drawing methods work out their positions from
 * age through progress(). At the last step finish() thaws the world, posts the results if a reward
 * is due, and destroys the object.
 */
#include "menus/adverts/video.hpp"

#include "art/adverts.hpp"
#include "art/enemies.hpp"
#include "art/hero.hpp"
#include "menus/adverts/service.hpp"
#include "menus/widgets/menu_button.hpp"
#include "runtime/assets.hpp"
#include "sounds.hpp"

namespace vk {

struct o_advert_video::Spot {
    std::string_view brand;
    SpriteId product;
    RigId pest;
    AnimationId gait;
    Colour backdrop;
};

namespace {

constexpr std::array spots{
    o_advert_video::Spot{"BUG-OFF", sp_advert_spray, rig_enemy_bug, anim::run, Colour::rgb(0x23879c)},
    o_advert_video::Spot{"VOLTA", sp_advert_battery, rig_enemy_spike, anim::run, Colour::rgb(0x6a48a8)},
    o_advert_video::Spot{"SLICK", sp_advert_oil, rig_enemy_explosion, anim::idle, Colour::rgb(0xcf5426)},
};

// The script, in steps. The jingle is written to it.
constexpr int switching_time = 10;
constexpr int product_drops = 78;
constexpr int product_lands = 90;
constexpr int brand_appears = 120;

constexpr double actor_scale = 1.4;

}  // namespace

void o_advert_video::choose_spot(int number, bool is_rewarded) {
    // With three spots, number 4 gives 4 % 3 = 1, the second one. The pointer stays good because
    // the table lasts as long as the program.
    spot = &spots.at(number % spots.size());
    rewarded = is_rewarded;
    robot = Skeleton(game.rigs()[rig_player]);
    pest = Skeleton(game.rigs()[spot->pest]);
    robot.play(anim::run);
    pest.play(spot->gait);
}

// Only at the end of the step, so that whoever asked for the video has finished asking.
void o_advert_video::end_step() {
    // True in the first call only, since age is raised below.
    if (age == 0) {
        freeze.begin();
        game.audio.play(snd_advert_jingle);
    }
    ++age;
    if (age == product_lands) robot.play(anim::idle);
    robot.advance(1);
    pest.advance(1.5);
    if (age == duration) finish();
}

void o_advert_video::finish() {
    // The world is awake again before the results are posted.
    freeze.end();
    if (rewarded) {
        game.post({{"id", advert_result::rewarded}, {"amount", 1.0}, {"type", "item"}});
        game.post({{"id", advert_result::closed}});
    }
    destroy();
}

double o_advert_video::progress(int from, int to) const {
    // From 78 to 90, age 84 gives 6 / 12 = 0.5. The cast avoids integer division, and the two
    // steps must differ.
    return std::clamp(static_cast<double>(age - from) / (to - from), 0.0, 1.0);
}

void o_advert_video::draw_gui(Canvas& canvas) {
    const Vec2 middle = game.gui_size / 2;
    const Vec2 stage = middle + Vec2{0, 330};
    // Rises to 1 in the first 10 steps and falls back to 0 in the last 10, so the clip opens from
    // the middle line and closes to it. At age 5 half the height shows.
    const double opening = progress(0, switching_time) - progress(duration - switching_time, duration);

    // Drawn before the clip is set, so that the frozen world fills the bands above and below the
    // picture.
    freeze.draw(canvas);
    canvas.set_clip(Rect::centred(middle, {game.gui_size.x, game.gui_size.y * opening}));
    draw_backdrop(canvas, stage);
    draw_chase(canvas, stage);
    draw_product(canvas, stage);
    draw_set(canvas);
    canvas.reset_clip();
}

void o_advert_video::draw_backdrop(Canvas& canvas, Vec2 stage) const {
    constexpr double ray_size = 256;
    constexpr double chase_speed = 14;
    const Vec2 size = game.gui_size;
    // The floor stops when the product lands, after 14 * 90 = 1260.
    const double scrolled = chase_speed * std::min(age, product_lands);

    canvas.rectangle(Rect::sized({}, size), spot->backdrop);
    canvas.sprite(sp_advert_rays, size / 2, {.scale = length(size) / 2 / ray_size, .angle = age * 0.3});
    canvas.tiled(sp_advert_floor, {0, stage.y, size.x, size.y}, {-scrolled, stage.y});
}

void o_advert_video::draw_chase(Canvas& canvas, Vec2 stage) const {
    // The square slows the run-in towards its end: at age 45 only a quarter of the distance is
    // left. Both actors use it, so they stay 480 apart until the landing.
    const double to_go = std::pow(1 - progress(0, product_lands), 2) * game.gui_size.x * 0.8;
    const double cheer = age > brand_appears ? 110 * std::abs(std::sin((age - brand_appears) * 0.11)) : 0;
    const double facing = age > product_lands ? -1 : 1;
    robot.draw(canvas, Transform::of(stage + Vec2{480 - to_go, -cheer}, facing * actor_scale, actor_scale, 0));

    // Knocked out of the picture, head over heels.
    const double flight = progress(product_lands, product_lands + 50);
    // The height follows a parabola: 687.5 at its peak, when flight is 0.625, and still 440 at the
    // end. The pest turns twice on the way.
    const Vec2 thrown{-game.gui_size.x * 0.7 * flight, -2200 * flight * (1 - flight * 0.8)};
    pest.draw(canvas, Transform::of(stage + thrown - Vec2{to_go, 0}, actor_scale, actor_scale, 720 * flight));
}

void o_advert_video::draw_product(Canvas& canvas, Vec2 stage) const {
    const double height = game.gui_size.y * 1.5 * (1 - progress(product_drops, product_lands));
    const double settling = progress(product_lands, brand_appears);
    // A wobble of two full swings that dies out as settling nears 1. At settling 0.125 the sine is
    // 1 and squash is 0.25 * 0.875, so the product is about 22 per cent wider and as much shorter.
    const double squash = 0.25 * (1 - settling) * std::sin(settling * 4 * std::numbers::pi);
    const double burst = progress(product_lands, product_lands + 20);
    if (burst > 0) canvas.sprite(sp_advert_burst, stage - Vec2{0, 250}, {.scale = burst, .angle = age * -0.6});
    canvas.sprite(spot->product, stage - Vec2{0, height}, {.xscale = 1 + squash, .yscale = 1 - squash});

    // Stays 0 until step 120, grows for ten steps, then swings between 1.15 and 1.25.
    const double pop = progress(brand_appears, brand_appears + 10) * (1.2 + 0.05 * std::sin(age * 0.15));
    draw_menu_text(canvas, FontId::huge, stage - Vec2{0, 700}, spot->brand, pop, Colour::rgb(0xfff1c9));
}

/// The rim of the picture tube, and a bar that shows how long there is to wait.
void o_advert_video::draw_set(Canvas& canvas) const {
    const Vec2 size = game.gui_size;
    canvas.nine_slice(sp_advert_rim, Rect::sized({}, size));
    const Rect bar{140, size.y - 30, size.x - 140, size.y - 18};
    canvas.rectangle(bar, colour::dark_grey);
    canvas.rectangle(Rect::sized(bar.corner(), {bar.width() * progress(0, duration), bar.height()}), colour::orange);
}

}  // namespace vk
